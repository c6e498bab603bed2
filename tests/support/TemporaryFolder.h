/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it in the
 * destructor. Copying is ruled out, as two owners would remove the same folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace support {

/// An empty folder of its own, removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        // mkdtemp writes the unique name over the six X's in place, so the text must be
        // modifiable.
        std::string pattern = std::filesystem::temp_directory_path() / "lumora-test-XXXXXX";
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        _path = pattern;
    }
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace support
