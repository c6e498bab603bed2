#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where resources are read from and where the game may write. Set up on the main thread before anything is loaded;
/// any thread may find and read.
class Files {
public:
    void setResourceRoot(std::string_view folder);
    /// Folders below the root, searched in order; the root itself comes last.
    void setSearchPaths(std::vector<std::string> folders);
    [[nodiscard]] const std::vector<std::string>& searchPaths() const { return _searchPaths; }
    /// The full path of a resource; empty when there is none. A full path is a name too.
    [[nodiscard]] std::string find(std::string_view name) const;
    /// The same, but a missing one is logged by name.
    [[nodiscard]] std::string require(std::string_view name) const;
    /// The name by which to ask for a file that the resource `referrer` names: the one beside it comes first.
    [[nodiscard]] std::string nameBeside(std::string_view name, std::string_view referrer) const;
    /// A missing one is logged by name.
    [[nodiscard]] std::optional<std::string> readResource(std::string_view name) const;

    /// Creates the folder when it is missing, for its owner alone. False when it cannot be had.
    [[nodiscard]] bool setWritableDirectory(std::string_view folder);
    /// Ends in a slash.
    [[nodiscard]] const std::string& writableDirectory() const { return _writableDirectory; }

private:
    [[nodiscard]] std::string _search(std::string_view name) const;

    mutable std::mutex _mutex;
    std::string _root;
    std::vector<std::string> _searchPaths;
    mutable std::map<std::string, std::string, std::less<>> _found;
    std::string _writableDirectory;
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
