#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "core/model/Property.h"
#include "core/net/KeepAlive.h"
#include "core/net/WebSocketDelegate.h"

namespace lumora {

/// Owns the one arena connection: opens it, sends or queues frames, keeps it alive, and passes each event first to
/// the sub-delegate. Main thread only.
class WebSocketManager final : public Singleton<WebSocketManager>, private engine::WebSocket::Listener {
    LUMORA_PROPERTY(WebSocketDelegate*, subDelegate, SubDelegate);

    /// Clears the sub-delegate if it is still this one.
    void resignSubDelegate(const WebSocketDelegate* delegate);

    /// Any earlier connection is given up without a word.
    void connect();
    /// The sub-delegate sees the close during this call, and is cleared unless it connects again from there.
    void disconnect();

    /// Queued while the connection is being made; dropped when there is none, or it is closing or closed.
    void send(std::string frame);

    [[nodiscard]] bool isConnected() const;
    [[nodiscard]] bool isConnecting() const;

    /// For connections opened from now on.
    void setKeepAliveTiming(KeepAlive::Timing timing) { _keepAliveTiming = timing; }

private:
    void onOpen(engine::WebSocket& socket) override;
    void onMessage(engine::WebSocket& socket, const engine::WebSocket::Message& message) override;
    void onPong(engine::WebSocket& socket, const engine::WebSocket::Message& payload) override;
    void onClose(engine::WebSocket& socket) override;
    void onError(engine::WebSocket& socket, engine::WebSocket::Error error) override;

    std::vector<std::string> _pending;
    std::unique_ptr<engine::WebSocket> _connection;
    std::uint64_t _generation = 0; ///< Changes whenever the connection is made or given up.
    std::unique_ptr<KeepAlive> _keepAlive;
    KeepAlive::Timing _keepAliveTiming;
};

} // namespace lumora
