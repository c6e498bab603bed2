#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "server/GameServer.h"
#include "support/Harness.h"

namespace support {

/// The local server's own logic behind the fake transports, in memory and on the harness's clock, with no thread.
/// While the link lives, each frame begins by passing on what either side has sent.
class ServerLink {
public:
    explicit ServerLink(Harness& harness, server::Welcome welcome = {}, std::uint64_t seed = 1);
    ServerLink(const ServerLink&) = delete;
    ServerLink& operator=(const ServerLink&) = delete;
    ~ServerLink();

    /// Registers a guest and stores it as the client's account, with its level and balances.
    void signIn();

    /// Asks the API with the client's token, behind the client's back. Returns the reply's body.
    [[nodiscard]] std::string ask(std::string_view endpoint, std::string_view moreFields = {});

    /// While it says no, a request or the socket waits. Asked anew in each frame.
    std::function<bool()> letsThrough;
    /// May change a response or a frame on its way to the client.
    std::function<void(engine::HttpResponse&)> editResponse;
    std::function<void(std::string& frame)> editFrame;

private:
    void _serveRequests();
    void _serveSocket();
    void _accept();
    [[nodiscard]] bool _mayPass() const { return !letsThrough || letsThrough(); }
    [[nodiscard]] engine::HttpResponse _respond(const engine::HttpRequest& request);

    Harness& _harness;
    std::deque<engine::SocketEvent> _toClient;
    server::GameServer _server;
    std::optional<server::ConnectionId> _connection;
    int _socketNumber = 0;
};

} // namespace support
