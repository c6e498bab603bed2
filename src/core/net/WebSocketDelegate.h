#pragma once

#include "engine/net/WebSocket.h"

namespace lumora {

/// Sees the arena connection's events before the manager does. True means handled: the manager does nothing of its
/// own. It stops being the sub-delegate when it dies.
class WebSocketDelegate {
public:
    virtual ~WebSocketDelegate();

    virtual bool onOpen(engine::WebSocket& socket);
    virtual bool onMessage(engine::WebSocket& socket, const engine::WebSocket::Message& message);
    virtual bool onClose(engine::WebSocket& socket);
    virtual bool onError(engine::WebSocket& socket, engine::WebSocket::Error error);
};

} // namespace lumora
