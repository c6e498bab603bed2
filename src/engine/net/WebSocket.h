#pragma once

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

namespace engine {

class SocketConnection;
struct SocketEvent;

/// One connection. Its events come on the main thread and never inside open() or send(); none comes once it has been
/// destroyed, which a listener may do from any event. Only state(), ping() and lastPongArrival() may be called from
/// another thread.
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

    /// Closes the connection without reporting it.
    ~WebSocket();

    [[nodiscard]] State state() const { return _state; }
    /// When the latest pong came in, which may be long before its event: the main thread delivers none while the game
    /// is in the background. The clock's epoch until the first.
    [[nodiscard]] std::chrono::steady_clock::time_point lastPongArrival() const { return *_lastPongArrival; }
    /// Does nothing unless the socket is open.
    void send(std::string text);
    void ping(std::string payload);
    /// Reports the close before it returns, unless the socket was closed already.
    void close();

private:
    explicit WebSocket(Listener& listener);

    void _deliver(const SocketEvent& event);
    void _fail();

    Listener& _listener;
    std::atomic<State> _state = State::Connecting;
    std::mutex _connectionMutex; ///< Keeps close() from taking the connection away under a ping().
    std::unique_ptr<SocketConnection> _connection;
    std::shared_ptr<void> _lifetime = std::make_shared<char>();
    /// Shared with the transport's thread, which may outlast the socket.
    std::shared_ptr<std::atomic<std::chrono::steady_clock::time_point>> _lastPongArrival =
        std::make_shared<std::atomic<std::chrono::steady_clock::time_point>>();
};

} // namespace engine
