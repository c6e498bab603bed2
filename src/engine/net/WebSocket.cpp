/*
 * Connects a listener to a socket transport. Events may come in on any thread and are passed to
 * the main thread, where _deliver() turns them into state changes and listener calls. The state
 * decides what is let through: sending needs Open, and nothing is delivered after Closed.
 */
#include "engine/net/WebSocket.h"

#include "engine/base/MainThread.h"
#include "engine/net/SocketTransport.h"

namespace engine {
namespace {

SocketTransport otherTransport;

} // namespace

void setSocketTransport(SocketTransport transport) {
    otherTransport = std::move(transport);
}

WebSocket::WebSocket(Listener& listener) : _listener(listener) {}

WebSocket::~WebSocket() = default;

std::unique_ptr<WebSocket> WebSocket::open(const std::string& url, Listener& listener) {
    const auto address = SocketAddress::parse(url);
    if (!address) {
        return nullptr;
    }
    std::unique_ptr<WebSocket> socket(new WebSocket(listener));
    // The time of a pong is noted on arrival, so a busy main thread does not distort it. The
    // socket itself is touched only on the main thread, after the lifetime shows that it still
    // exists.
    const auto post = [self = socket.get(), lifetime = std::weak_ptr(socket->_lifetime),
                       lastPong = socket->_lastPongArrival](SocketEvent event) {
        if (event.kind == SocketEvent::Kind::Pong) {
            *lastPong = std::chrono::steady_clock::now();
        }
        runOnMainThread([self, lifetime, event = std::move(event)] {
            if (!lifetime.expired()) {
                self->_deliver(event);
            }
        });
    };
    socket->_connection = (otherTransport ? otherTransport : networkSocketTransport())(*address, post);
    return socket;
}

void WebSocket::send(std::string text) {
    if (_state == State::Open) {
        _connection->send(std::move(text));
    }
}

void WebSocket::ping(std::string payload) {
    // Keeps close() from destroying the connection between the check and the call.
    const std::scoped_lock lock(_connectionMutex);
    if (_state == State::Open) {
        _connection->ping(std::move(payload));
    }
}

void WebSocket::close() {
    // The exchange lets only the first call through, so onClose() comes once, even if the listener
    // calls close() again.
    if (_state.exchange(State::Closed) == State::Closed) {
        return;
    }
    {
        const std::scoped_lock lock(_connectionMutex);
        _connection.reset();
    }
    // Nothing uses the socket after this call, so the listener may destroy it there.
    _listener.onClose(*this);
}

void WebSocket::_deliver(const SocketEvent& event) {
    if (_state == State::Closed) {
        return;
    }
    switch (event.kind) {
    case SocketEvent::Kind::Opened:
        _state = State::Open;
        _listener.onOpen(*this);
        break;
    case SocketEvent::Kind::Message: _listener.onMessage(*this, event.message); break;
    case SocketEvent::Kind::Pong: _listener.onPong(*this, event.message); break;
    case SocketEvent::Kind::Closed: close(); break;
    case SocketEvent::Kind::Failed: _fail(); break;
    }
}

void WebSocket::_fail() {
    // Taken first, because the listener may destroy the socket in onError(). If it only closed it,
    // the close() below does nothing.
    const std::weak_ptr lifetime = _lifetime;
    const bool wasOpen = _state.exchange(State::Closing) == State::Open;
    _listener.onError(*this, wasOpen ? Error::ConnectionLost : Error::CannotConnect);
    if (!lifetime.expired()) {
        close();
    }
}

} // namespace engine
