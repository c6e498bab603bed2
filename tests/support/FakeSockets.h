#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/SocketTransport.h"
#include "support/FrameClock.h"

namespace support {

/// The far end of the newest WebSocket connection. What it does ends with a frame, so that it has arrived when the
/// call returns; doing it to a connection in the wrong state fails the test.
class FakeSockets {
public:
    explicit FakeSockets(FrameClock& clock);

    [[nodiscard]] int socketCount() const;
    [[nodiscard]] std::string socketUrl() const;
    [[nodiscard]] bool isSocketConnecting() const;
    [[nodiscard]] bool isSocketOpen() const;

    void acceptSocket() { _act({engine::SocketEvent::Kind::Opened}); }
    /// Fails it while it connects, or cuts it when it is open.
    void dropSocket() { _act({engine::SocketEvent::Kind::Failed}); }
    /// In good order, so without an error.
    void closeSocket() { _act({engine::SocketEvent::Kind::Closed}); }
    void sendFrame(std::string_view text) { _act({engine::SocketEvent::Kind::Message, {std::string(text)}}); }
    /// Any of these without a frame. False when the connection is in no state for it.
    bool postSocketEvent(engine::SocketEvent event);

    /// The client's frames since the last call.
    [[nodiscard]] std::vector<std::string> takeFrames();

    /// Pings are answered by themselves until this is switched off.
    void setAnswersPings(bool answers);
    [[nodiscard]] int pingCount() const;

protected:
    void installSocketTransport();

    FrameClock& clock;

private:
    struct Line;
    class Connection;

    void _act(engine::SocketEvent event);

    std::shared_ptr<Line> _line; ///< Shared, since a singleton may hold a connection until the process ends.
};

} // namespace support
