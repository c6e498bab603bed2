#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace server {

/// A moment, counted from the Unix epoch.
using Time = std::chrono::milliseconds;

/// What a new account begins with.
struct Welcome {
    int level = 1;
    int chips = 20'000;
    int coins = 60;
};

struct Options {
    std::string dataFolder;    ///< Made when missing. Empty: nothing outlives the server.
    std::string pictureFolder; ///< Holds the avatars and the banners.

    std::optional<std::uint64_t> seed; ///< Makes spins and bankers repeatable. Tokens never come from it.
    std::function<Time()> clock;       ///< Rules days, seasons and the tables' timers. Empty: the system's clock.
    Welcome welcome;
};

struct StartFailure {
    std::string message; ///< One line, for the person who started the program.
    bool isAddressInUse = false;
};

} // namespace server
