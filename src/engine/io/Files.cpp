/*
 * Resolves resource names to full paths, and reads and writes whole files. A relative name is
 * looked up in the search paths and then in the root. A hit is remembered until either of those is
 * set anew, while a miss is searched for again each time. find() holds the mutex while _search
 * reads the root and the search paths, so _search must not lock it or call find().
 */
#include "engine/io/Files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// write() may take fewer bytes than offered: if it takes 4 of 10, the loop goes on with the other
// 6. An interrupted call counts as 0 bytes and is repeated.
bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    return true;
}

} // namespace

void Files::setResourceRoot(std::string_view folder) {
    std::error_code ignored;
    const std::scoped_lock lock(_mutex);
    _root = fs::absolute(folder, ignored);
    _found.clear();
}

void Files::setSearchPaths(std::vector<std::string> folders) {
    const std::scoped_lock lock(_mutex);
    _searchPaths = std::move(folders);
    _found.clear();
}

std::string Files::find(std::string_view name) const {
    if (name.starts_with('/')) { // Not remembered: the files of the writable directory come and go.
        return fileExists(std::string(name)) ? std::string(name) : std::string();
    }
    const std::scoped_lock lock(_mutex);
    if (const auto known = _found.find(name); known != _found.end()) {
        return known->second;
    }
    std::string path = _search(name);
    if (!path.empty()) {
        _found.emplace(name, path);
    }
    return path;
}

std::string Files::require(std::string_view name) const {
    std::string path = find(name);
    if (path.empty()) {
        logBadResource(name, "not found");
    }
    return path;
}

std::string Files::_search(std::string_view name) const {
    const fs::path root = _root;
    for (const std::string& folder : _searchPaths) {
        if (std::string path = root / folder / name; fileExists(path)) {
            return path;
        }
    }
    return fileExists(root / name) ? (root / name).string() : std::string();
}

// Suppose "ui/menu" names "a.png". If "a.png" lies beside it and the search would lead to another
// file, the full path is returned, otherwise the bare name. find() locks the mutex, so the caller
// must not hold it.
std::string Files::nameBeside(std::string_view name, std::string_view referrer) const {
    // The bare name wherever it leads to the same file, so that caches know a file by one name.
    const std::string beside = fs::path(find(referrer)).replace_filename(name);
    return beside != find(name) && fileExists(beside) ? beside : std::string(name);
}

std::optional<std::string> Files::readResource(std::string_view name) const {
    const std::string path = require(name);
    auto bytes = readFile(path);
    // An empty path has already been logged by require().
    if (!bytes && !path.empty()) {
        logBadResource(name, "cannot be read");
    }
    return bytes;
}

bool Files::setWritableDirectory(std::string_view folder) {
    std::error_code error;
    const fs::path path = fs::absolute(folder, error) / "";
    if (!fs::exists(path, error)) {
        fs::create_directories(path, error);
        // Only a folder made here has its permissions set; one that was there keeps its own.
        fs::permissions(path, fs::perms::owner_all, error);
    }
    // A failure to create the folder shows up here. Making files in it takes both write and search
    // permission.
    if (!fs::is_directory(path, error) || ::access(path.c_str(), W_OK | X_OK) != 0) {
        return false;
    }
    _writableDirectory = path;
    return true;
}

Files& files() {
    static Files instance;
    return instance;
}

// For a program at /usr/bin/game and the name "game" this gives /usr/share/game. If the link
// cannot be read, the result is the relative path share/game.
std::string installedResourceFolder(std::string_view name) {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share" / name;
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // An empty file gives an empty string, not nullopt. One that has shrunk since its size was
    // taken makes the read fall short and counts as unreadable.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& path, std::string_view bytes) {
    // The draft lies in the same folder as the target, as rename() cannot cross file systems.
    // mkstemp() replaces the X's in place, so draft then holds the real name.
    std::string draft = path + ".XXXXXX";
    const int descriptor = ::mkstemp(draft.data());
    if (descriptor < 0) {
        return false;
    }
    const bool isComplete = writeAll(descriptor, bytes);
    // Closing comes first in the condition, so the descriptor is released even after a failed
    // write, and an error reported only on closing still counts.
    if (::close(descriptor) == 0 && isComplete && std::rename(draft.c_str(), path.c_str()) == 0) {
        return true;
    }
    removeFile(draft);
    return false;
}

void removeFile(const std::string& path) {
    ::unlink(path.c_str());
}

} // namespace engine
