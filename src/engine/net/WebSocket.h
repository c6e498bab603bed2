#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

/// One connection. Its events come on the main thread and never inside open() or send(); none comes once it has been
/// destroyed, which a listener may do from any event. Only state() and ping() may be called from another thread.
class WebSocket {
public:
    enum class State { Connecting, Open, Closing, Closed };
    enum class Error { CannotConnect, ConnectionLost };

    struct Message {
        std::string data;
        bool isText = true;
    };

    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void onOpen(WebSocket& socket) = 0;
        virtual void onMessage(WebSocket& socket, const Message& message) = 0;
        virtual void onPong(WebSocket& socket, const Message& payload) = 0;
        /// Once for each connection, also for one that never opened.
        virtual void onClose(WebSocket& socket) = 0;
        /// A close follows.
        virtual void onError(WebSocket& socket, Error error) = 0;
    };

    /// Starts connecting. Null when the URL is not a ws:// one.
    [[nodiscard]] static std::unique_ptr<WebSocket> open(const std::string& url, Listener& listener);

    [[nodiscard]] State state() const;
    /// Does nothing unless the socket is open.
    void send(std::string text);
    void ping(std::string payload);
    /// Reports the close before it returns, unless the socket was closed already.
    void close();
};

} // namespace engine
