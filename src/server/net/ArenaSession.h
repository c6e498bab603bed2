#pragma once

#include <deque>

#include "server/GameServer.h"
#include "server/net/Beast.h"

namespace server {

/// One WebSocket. A read is always pending, which answers pings and is where every kind of ending shows.
class ArenaSession : public std::enable_shared_from_this<ArenaSession> {
public:
    ArenaSession(Tcp::socket socket, GameServer& game, std::string baseUrl)
        : _socket(std::move(socket)), _game(game), _baseUrl(std::move(baseUrl)) {}

    void start() {
        _socket.set_option(websocket::stream_base::timeout{kStallLimit, kSilenceLimit, true});
        _socket.read_message_max(kLargestFrame);
        _socket.async_accept([self = shared_from_this()](Error error) {
            if (!error) {
                self->_onOpen();
            }
        });
    }

private:
    static constexpr std::chrono::seconds kSilenceLimit{60};
    static constexpr std::size_t kLargestFrame = 4UL * 1024;
    static constexpr std::size_t kLongestOutbox = 256;

    void _onOpen() {
        // The pending read keeps this session alive until it has told the game of the end.
        _id = _game.connect({.baseUrl = _baseUrl,
                             .send = [this](std::string frame) { _send(std::move(frame)); },
                             .close = [this] { _cutOff(); }});
        _read();
    }

    void _read() {
        _socket.async_read(_buffer, [self = shared_from_this()](Error error, std::size_t) { self->_onRead(error); });
    }

    void _onRead(Error error) {
        if (error) {
            _game.disconnect(_id);
            _cutOff();
            return;
        }
        if (_socket.got_text()) {
            _game.receive(_id, beast::buffers_to_string(_buffer.data()));
        }
        _buffer.clear();
        _read();
    }

    void _send(std::string frame) {
        if (_outbox.size() >= kLongestOutbox) {
            _cutOff();
            return;
        }
        _outbox.push_back(std::move(frame));
        if (_outbox.size() == 1) {
            _writeNext();
        }
    }

    void _writeNext() {
        _socket.async_write(asio::buffer(_outbox.front()), [self = shared_from_this()](Error error, std::size_t) {
            self->_outbox.pop_front();
            if (error) {
                self->_cutOff();
            } else if (!self->_outbox.empty()) {
                self->_writeNext();
            }
        });
    }

    /// Without a closing handshake: the clients that are cut off are those that no longer answer.
    void _cutOff() {
        Error ignored;
        _socket.next_layer().close(ignored);
    }

    websocket::stream<Tcp::socket, false> _socket;
    GameServer& _game;
    std::string _baseUrl;
    ConnectionId _id = 0;
    beast::flat_buffer _buffer;
    std::deque<std::string> _outbox;
};

} // namespace server
