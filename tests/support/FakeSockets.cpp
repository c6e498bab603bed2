/*
 * Plays the far end of a web socket. Each connection the engine opens writes its URL, sink and
 * state into one shared line, and the test reads that line or posts events through it. The line
 * describes the latest connection only, and it is shared so that connections can outlive the
 * FakeSockets object. _act() posts an event, fails the test if the state does not allow it, and
 * steps a frame.
 */
#include "support/FakeSockets.h"

#include <atomic>
#include <utility>

#include <gtest/gtest.h>

namespace support {

using engine::SocketEvent;
using State = engine::WebSocket::State;

/// What is not atomic belongs to the main thread.
struct FakeSockets::Line {
    // Also the number of the latest connection.
    int count = 0;
    std::string url;
    engine::SocketEventSink sink;
    State state = State::Closed;
    std::vector<std::string> frames;
    std::atomic<bool> answersPings = true;
    std::atomic<int> pingCount = 0;
};

class FakeSockets::Connection final : public engine::SocketConnection {
public:
    Connection(std::shared_ptr<Line> line, const std::string& url, engine::SocketEventSink sink)
        : _line(std::move(line)), _sink(std::move(sink)), _number(++_line->count) {
        _line->url = url;
        _line->sink = _sink;
        _line->state = State::Connecting;
    }

    ~Connection() override {
        // A new connection may be made before the old one is destroyed. If number 1 goes while the
        // count is 2, the state belongs to number 2 and must stay.
        if (_number == _line->count) {
            _line->state = State::Closed;
        }
    }

    void send(std::string text) override { _line->frames.push_back(std::move(text)); }

    void ping(std::string payload) override {
        // The answer comes within the call, with the same payload. Of the line, only atomic fields
        // are touched here, so a ping does not depend on the main thread.
        if (_line->answersPings) {
            _sink({SocketEvent::Kind::Pong, {std::move(payload)}});
        }
        ++_line->pingCount;
    }

private:
    std::shared_ptr<Line> _line;
    engine::SocketEventSink _sink;
    int _number;
};

FakeSockets::FakeSockets(FrameClock& clock) : clock(clock), _line(std::make_shared<Line>()) {}

void FakeSockets::installSocketTransport() {
    // The lambda holds a share of the line, not this object.
    engine::setSocketTransport([line = _line](const engine::SocketAddress& address, engine::SocketEventSink sink) {
        return std::make_unique<Connection>(line, address.url, std::move(sink));
    });
}

int FakeSockets::socketCount() const {
    return _line->count;
}

std::string FakeSockets::socketUrl() const {
    return _line->url;
}

bool FakeSockets::isSocketConnecting() const {
    return _line->state == State::Connecting;
}

bool FakeSockets::isSocketOpen() const {
    return _line->state == State::Open;
}

bool FakeSockets::postSocketEvent(SocketEvent event) {
    using enum SocketEvent::Kind;
    // A connecting socket can only open or fail, an open one can do anything but open again, and
    // for a closed one nothing is possible.
    const bool isPossible =
        isSocketConnecting() ? event.kind == Opened || event.kind == Failed : isSocketOpen() && event.kind != Opened;
    if (isPossible) {
        // The state changes before the sink is called, so code that reacts to the event already
        // finds the new one. A message or pong leaves it open.
        _line->state = event.kind == Closed || event.kind == Failed ? State::Closed : State::Open;
        _line->sink(std::move(event));
    }
    return isPossible;
}

void FakeSockets::_act(SocketEvent event) {
    if (!postSocketEvent(std::move(event))) {
        ADD_FAILURE() << "the socket is " << (isSocketConnecting() ? "connecting" : isSocketOpen() ? "open" : "closed");
    }
    // The frame passes even after an impossible event.
    clock.step();
}

std::vector<std::string> FakeSockets::takeFrames() {
    // Leaves an empty list, so the next call returns only what was sent since.
    return std::exchange(_line->frames, {});
}

void FakeSockets::setAnswersPings(bool answers) {
    _line->answersPings = answers;
}

int FakeSockets::pingCount() const {
    return _line->pingCount;
}

} // namespace support
