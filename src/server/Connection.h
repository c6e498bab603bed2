#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace server {

using ConnectionId = std::uint64_t;

/// The way back to one client of the arena. Both functions run inside the server's own calls, so they queue their work
/// and never call the server.
struct Connection {
    std::string baseUrl; ///< Of the HTTP side as this client reaches it, ending in "/".
    std::function<void(std::string frame)> send;
    std::function<void()> close; ///< The server has dropped the client, and sends it nothing more.
};

} // namespace server
