#pragma once

#include <memory>

#include "server/Options.h"

namespace server {

/// The game expects the arena on this port of the API's host.
inline constexpr std::uint16_t kArenaPort = 18090;

struct Listen {
    std::string host = "127.0.0.1";
    std::uint16_t httpPort = 18080;

    /// The real time between two looks at the clock. Shorten it for a clock that runs fast.
    std::chrono::milliseconds tickInterval{50};
};

/// A `GameServer` behind real sockets, on a thread of its own, for as long as this object lives. Both ports accept
/// connections when the constructor returns. The options' clock is read on the server's thread.
class LocalServer {
public:
    LocalServer(const Listen& listen, const Options& options);
    ~LocalServer();

    /// Set when the server did not start. It then holds no port.
    [[nodiscard]] const std::optional<StartFailure>& failure() const { return _failure; }

    /// Such as "http://127.0.0.1:18080/".
    [[nodiscard]] const std::string& baseUrl() const { return _baseUrl; }

private:
    class Service;
    std::unique_ptr<Service> _service;
    std::optional<StartFailure> _failure;
    std::string _baseUrl;
};

} // namespace server
