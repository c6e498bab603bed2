#pragma once

// The seam under WebSocket: what carries its frames.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Time.h"
#include "engine/net/WebSocket.h"

namespace engine {

/// A ws:// URL and its parts.
struct SocketAddress {
    std::string url;
    std::string authority; ///< Host and port as the URL has them.
    std::string host;
    std::string port;
    std::string target;

    [[nodiscard]] static std::optional<SocketAddress> parse(const std::string& url);
};

struct SocketEvent {
    enum class Kind {
        Opened,
        Message,
        Pong,
        Closed, ///< By the far end, in good order.
        Failed,
    };

    Kind kind;
    WebSocket::Message message;
};

/// May be called on any thread, until the connection is destroyed.
using SocketEventSink = std::function<void(SocketEvent)>;

/// Frames leave in the order of the calls. Destroying the connection closes it, after what has been sent.
class SocketConnection {
public:
    virtual ~SocketConnection() = default;

    virtual void send(std::string text) = 0;
    /// On any thread.
    virtual void ping(std::string payload) = 0;
};

/// Starts to connect.
using SocketTransport = std::function<std::unique_ptr<SocketConnection>(const SocketAddress&, SocketEventSink)>;

/// The real form, with a thread for each connection.
[[nodiscard]] SocketTransport networkSocketTransport(Seconds connectTimeout = 10s);

/// For the sockets opened from now on. An empty one brings the real form back.
void setSocketTransport(SocketTransport transport);

} // namespace engine
