/*
 * Runs a GameServer behind two TCP ports, with one io_context on one thread. The start opens the
 * ports, builds the game, queues the first accepts and the first tick, and only then starts the
 * thread. From then on each accept and each tick queues its successor, so the context has work
 * until the destructor stops it.
 */
#include "server/LocalServer.h"

#include <thread>

#include "server/net/ArenaSession.h"
#include "server/net/HttpSession.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kPauseAfterFailedAccept{100};

Error listenOn(Tcp::acceptor& acceptor, const Tcp::endpoint& endpoint) {
    Error error;
    // Each call returns its error, so the chain stops at the first failure and error still holds
    // it.
    const bool isBound = !acceptor.open(endpoint.protocol(), error) &&
                         !acceptor.set_option(Tcp::acceptor::reuse_address(true), error) &&
                         !acceptor.bind(endpoint, error);
    return isBound ? acceptor.listen(Tcp::acceptor::max_listen_connections, error) : error;
}

StartFailure cannotListen(const std::string& host, std::uint16_t port, const Error& error) {
    if (error == asio::error::address_in_use) {
        return {fmt::format("Port {} of {} is in use: stop the program that holds it, or listen on another address, "
                            "such as 127.0.0.2.",
                            port, host),
                true};
    }
    return {fmt::format("Cannot listen on port {} of {}: {}.", port, host, error.message())};
}

} // namespace

class LocalServer::Service {
public:
    explicit Service(Listen listen) : _listen(std::move(listen)) {}

    ~Service() {
        // Stopping comes first, since the waiting accepts and timer would otherwise keep the
        // thread running and the join waiting forever. After a failed start there is no thread to
        // join.
        _io.stop();
        if (_thread.joinable()) {
            _thread.join();
        }
    }

    std::optional<StartFailure> start(const Options& options) {
        // The ports come before the game, so a port in use is reported before the database is
        // opened.
        if (std::optional<StartFailure> failure = _openPorts()) {
            return failure;
        }
        if (const std::optional<StartFailure>& failure = _game.emplace(options).failure()) {
            return failure;
        }
        _accept<HttpSession>(_httpAcceptor);
        _accept<ArenaSession>(_arenaAcceptor);
        _tick();
        _thread = std::thread([this] { _io.run(); });
        return std::nullopt;
    }

    [[nodiscard]] std::string baseUrl() const { return baseUrlOf(_address, _listen.httpPort); }

private:
    std::optional<StartFailure> _openPorts() {
        Error error;
        const auto endpoints = Tcp::resolver(_io).resolve(_listen.host, "", Tcp::resolver::passive, error);
        if (error) {
            return cannotListen(_listen.host, _listen.httpPort, error);
        }
        // Both ports listen on the first address only, even if the host name resolves to several.
        _address = endpoints.begin()->endpoint().address();
        for (const auto& [acceptor, port] :
             {std::pair{&_httpAcceptor, _listen.httpPort}, {&_arenaAcceptor, kArenaPort}}) {
            if (const Error refusal = listenOn(*acceptor, {_address, port})) {
                return cannotListen(_listen.host, port, refusal);
            }
        }
        return std::nullopt;
    }

    template <typename Session>
    void _accept(Tcp::acceptor& acceptor) {
        acceptor.async_accept([this, &acceptor](Error error, Tcp::socket socket) {
            if (error) { // Most likely no descriptor is free, and trying again at once would only spin.
                _after(kPauseAfterFailedAccept, [this, &acceptor] { _accept<Session>(acceptor); });
                return;
            }
            // Passing error keeps a client that has already gone from raising an exception on the
            // server's thread.
            socket.set_option(Tcp::no_delay(true), error);
            std::string baseUrl = baseUrlOf(socket.local_endpoint(error).address(), _listen.httpPort);
            std::make_shared<Session>(std::move(socket), *_game, std::move(baseUrl))->start();
            _accept<Session>(acceptor);
        });
    }

    void _tick() {
        // The next wait begins after the tick has ended, so ticks do not overlap and their period
        // is slightly longer than the interval.
        _after(_listen.tickInterval, [this] {
            _game->tick();
            _tick();
        });
    }

    void _after(std::chrono::milliseconds delay, std::function<void()> action) {
        const auto timer = std::make_shared<asio::steady_timer>(_io, delay);
        // The handler owns the timer, because destroying a timer cancels its wait.
        timer->async_wait([timer, action = std::move(action)](Error) { action(); });
    }

    Listen _listen;
    asio::ip::address _address;
    // Declared before _io so that it outlives it: destroying the context drops the handlers still
    // queued, which may hold sessions that were given the game.
    std::optional<GameServer> _game;
    asio::io_context _io{1};
    Tcp::acceptor _httpAcceptor{_io};
    Tcp::acceptor _arenaAcceptor{_io};
    std::thread _thread;
};

LocalServer::LocalServer(const Listen& listen, const Options& options) : _service(std::make_unique<Service>(listen)) {
    _failure = _service->start(options);
    if (_failure) {
        _service.reset();
    } else {
        _baseUrl = _service->baseUrl();
    }
}

LocalServer::~LocalServer() = default;

} // namespace server
