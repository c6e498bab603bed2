// The only file of the engine that includes Boost, which is slow to compile.

#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>

#include "engine/net/SocketTransport.h"

namespace engine {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using beast::error_code;
using Kind = SocketEvent::Kind;

constexpr std::size_t kLargestMessage = 1 << 20;
constexpr Seconds kCloseTimeout = 2s;
/// Enough for a near server to hear the goodbye of a program that is about to end.
constexpr Seconds kLongestWaitForClose = 25ms;

struct Outgoing {
    enum class Type { Text, Ping, Close };

    Type type;
    std::string data;
};

/// The life of one connection. All but post() and abandon() happens inside run().
class Link {
public:
    Link(SocketAddress address, SocketEventSink sink) : _address(std::move(address)), _sink(std::move(sink)) {}

    void run(Seconds connectTimeout) {
        _giveUpAfter(connectTimeout);
        _resolver.async_resolve(_address.host, _address.port, _then([this](const auto& found) { _connect(found); }));
        _context.run();
    }

    void post(Outgoing frame) {
        asio::post(_context, [this, frame = std::move(frame)]() mutable { _enqueue(std::move(frame)); });
    }

    /// Closes the connection, and reports nothing more.
    void abandon() {
        const std::scoped_lock lock(_sinkMutex);
        _sink = nullptr;
        post({Outgoing::Type::Close});
    }

private:
    /// A completion handler that goes on with `next`, or ends the connection when the operation has failed.
    template <class Next>
    struct Then {
        Link* link;
        Next next;

        void operator()(error_code error, const auto&... results) {
            if (error || link->_hasEnded) {
                link->_end(error == websocket::error::closed ? Kind::Closed : Kind::Failed);
            } else {
                next(results...);
            }
        }
    };

    template <class Next>
    Then<Next> _then(Next next) {
        return {this, std::move(next)};
    }

    void _connect(const tcp::resolver::results_type& endpoints) {
        asio::async_connect(_stream.next_layer(), endpoints, _then([this](const auto&) { _shakeHands(); }));
    }

    void _shakeHands() {
        error_code ignored;
        _stream.next_layer().set_option(tcp::no_delay(true), ignored);
        _stream.read_message_max(kLargestMessage);
        _stream.control_callback([this](websocket::frame_type type, beast::string_view payload) {
            if (type == websocket::frame_type::pong) {
                _report({Kind::Pong, {std::string(payload)}});
            }
        });
        _stream.async_handshake(_address.authority, _address.target, _then([this] { _open(); }));
    }

    void _open() {
        _deadline.cancel();
        _report({Kind::Opened});
        _read();
    }

    void _read() {
        _stream.async_read(
            _incoming, _then([this](std::size_t size) {
                _report({Kind::Message, {beast::buffers_to_string(_incoming.data()), _stream.got_text()}});
                _incoming.consume(size);
                _read();
            }));
    }

    void _enqueue(Outgoing frame) {
        if (frame.type == Outgoing::Type::Close) {
            if (_hasEnded || !_stream.is_open()) {
                _end(Kind::Closed);
                return;
            }
            _giveUpAfter(kCloseTimeout);
        }
        _outgoing.push_back(std::move(frame));
        if (_outgoing.size() == 1) {
            _writeFirst();
        }
    }

    /// A failed write is left for the read to report, which knows whether the far end closed in good order.
    void _writeFirst() {
        const auto written = [this](error_code error, auto...) {
            _outgoing.pop_front();
            if (!error && !_outgoing.empty()) {
                _writeFirst();
            }
        };
        const auto& [type, data] = _outgoing.front();
        switch (type) {
        case Outgoing::Type::Text: _stream.async_write(asio::buffer(data), written); break;
        case Outgoing::Type::Ping: _stream.async_ping(_pingData(data), written); break;
        case Outgoing::Type::Close:
            _stream.async_close(websocket::close_code::normal, [this](error_code) { _end(Kind::Closed); });
            break;
        }
    }

    static websocket::ping_data _pingData(const std::string& payload) {
        return {payload.data(), std::min(payload.size(), websocket::ping_data::static_capacity)};
    }

    void _giveUpAfter(Seconds timeout) {
        _deadline.expires_after(std::chrono::ceil<std::chrono::milliseconds>(timeout));
        _deadline.async_wait([this](error_code canceled) {
            if (!canceled) {
                _end(Kind::Failed);
            }
        });
    }

    /// Cancels all that is under way, which lets run() return.
    void _end(Kind how) {
        if (std::exchange(_hasEnded, true)) {
            return;
        }
        error_code ignored;
        _stream.next_layer().close(ignored);
        _resolver.cancel();
        _deadline.cancel();
        _report({how});
    }

    void _report(SocketEvent event) {
        const std::scoped_lock lock(_sinkMutex);
        if (_sink) {
            _sink(std::move(event));
        }
    }

    const SocketAddress _address;
    std::mutex _sinkMutex;
    SocketEventSink _sink;

    asio::io_context _context;
    tcp::resolver _resolver{_context};
    asio::steady_timer _deadline{_context};
    websocket::stream<tcp::socket, false> _stream{_context};
    beast::flat_buffer _incoming;
    std::deque<Outgoing> _outgoing; ///< The first is being written.
    bool _hasEnded = false;
};

/// The thread shares the link and is not joined, so that neither a silent server nor a name look-up holds the game up.
class BeastConnection final : public SocketConnection {
public:
    BeastConnection(const SocketAddress& address, SocketEventSink sink, Seconds connectTimeout)
        : _link(std::make_shared<Link>(address, std::move(sink))) {
        std::packaged_task<void()> life([link = _link, connectTimeout] { link->run(connectTimeout); });
        _ended = life.get_future();
        std::thread(std::move(life)).detach();
    }

    // NOLINTNEXTLINE(bugprone-exception-escape): waiting throws only on a future without a state, which this is not.
    ~BeastConnection() override {
        _link->abandon();
        _ended.wait_for(kLongestWaitForClose);
    }

    void send(std::string text) override { _link->post({Outgoing::Type::Text, std::move(text)}); }
    void ping(std::string payload) override { _link->post({Outgoing::Type::Ping, std::move(payload)}); }

private:
    std::shared_ptr<Link> _link;
    std::future<void> _ended;
};

} // namespace

SocketTransport networkSocketTransport(Seconds connectTimeout) {
    return [connectTimeout](const SocketAddress& address, SocketEventSink sink) {
        return std::make_unique<BeastConnection>(address, std::move(sink), connectTimeout);
    };
}

} // namespace engine
