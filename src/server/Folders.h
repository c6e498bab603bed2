#pragma once

#include <cstdlib>
#include <string>

namespace server {

/// Where the user's programs keep their data, by the XDG convention.
[[nodiscard]] inline std::string userDataFolder() {
    const auto variable = [](const char* name) { return std::string(std::getenv(name) ? std::getenv(name) : ""); };
    const std::string chosen = variable("XDG_DATA_HOME");
    return chosen.starts_with('/') ? chosen : variable("HOME") + "/.local/share";
}

} // namespace server
