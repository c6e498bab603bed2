#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lumora {

/// Where the game server is.
struct ServerAddress {
    std::string baseUrl; ///< Ends in a slash.
    std::string host;

    /// Takes "http://host[:port][/path]", or https; nothing for anything else.
    [[nodiscard]] static std::optional<ServerAddress> parse(std::string_view url);

    [[nodiscard]] std::string socketUrl() const { return "ws://" + host + ":18090/websocket"; }
};

/// The local server's default address until another is set.
[[nodiscard]] const ServerAddress& serverAddress();
void setServerAddress(ServerAddress address);

} // namespace lumora
