#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where resources are read from and where the game may write. Set up on the main thread before anything is loaded.
class Files {
public:
    void setResourceRoot(std::string_view folder);
    /// Folders below the root, searched in order; the root itself comes last.
    void setSearchPaths(std::vector<std::string> folders);
    /// The full path of a resource; empty when there is none.
    [[nodiscard]] std::string find(std::string_view name) const;
    /// A missing one is logged by name.
    [[nodiscard]] std::optional<std::string> readResource(std::string_view name) const;

    /// Creates the folder when it is missing, for its owner alone. False when it cannot be had.
    [[nodiscard]] bool setWritableDirectory(std::string_view folder);
    /// Ends in a slash.
    [[nodiscard]] const std::string& writableDirectory() const;
};

[[nodiscard]] Files& files();

/// "../share/lumorastar" for the name "lumorastar", from where the running program lies.
[[nodiscard]] std::string installedResourceFolder(std::string_view name);

// By full path.
[[nodiscard]] bool fileExists(const std::string& path);
[[nodiscard]] std::optional<std::string> readFile(const std::string& path);
/// For the owner alone. A reader sees the old content or the new, never a part of it.
bool writeFileAtomically(const std::string& path, std::string_view bytes);
void removeFile(const std::string& path);

} // namespace engine
