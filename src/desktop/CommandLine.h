#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/net/ServerAddress.h"

namespace lumora {

struct LaunchOptions {
    std::optional<ServerAddress> server; ///< None for the built-in one.
    std::string dataFolder;
    bool isFullscreen = false;
    bool isVerbose = false;
};

/// The options, or the program's exit code when it has already said all there is to say: the help, the version, or
/// what is wrong.
[[nodiscard]] std::variant<LaunchOptions, int> readCommandLine(int argc, const char* const* argv);

} // namespace lumora
