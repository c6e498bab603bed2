/*
 * Stores flags as a set of keys in a text file, where being listed means true. Nothing is cached:
 * a look-up reads the file anew, and a change reads it, alters the set and writes it all back.
 */
#include "engine/io/UserDefaults.h"

#include <set>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using Keys = std::set<std::string, std::less<>>;

/// Holds the keys that are true, one to a line.
std::string flagsFile() {
    return files().writableDirectory() + "user-defaults";
}

Keys readKeys() {
    Keys keys;
    // A file that cannot be read counts as empty, so all flags are then false.
    std::istringstream lines(readFile(flagsFile()).value_or(""));
    for (std::string key; std::getline(lines, key);) {
        keys.insert(key);
    }
    return keys;
}

void writeKeys(const Keys& keys) {
    std::string lines;
    for (const std::string& key : keys) {
        lines += key + '\n';
    }
    if (!writeFileAtomically(flagsFile(), lines)) {
        debugLog("cannot write %s", flagsFile().c_str());
    }
}

} // namespace

bool userFlag(std::string_view key) {
    return readKeys().contains(key);
}

void setUserFlag(std::string_view key, bool value) {
    Keys keys = readKeys();
    if (value) {
        keys.emplace(key);
    } else {
        keys.erase(std::string(key));
    }
    writeKeys(keys);
}

} // namespace engine
