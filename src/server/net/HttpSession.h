/*
 * Serves the requests of one HTTP connection, one after another. `start` reads a request,
 * `_answer` has the game make the reply and writes it, and a completed write leads back to `start`
 * if the connection is kept alive. Each pending operation holds a shared pointer to the session,
 * so the session must itself be owned by one before `start` is called.
 */
#pragma once

#include "server/GameServer.h"
#include "server/net/Beast.h"

namespace server {

/// One HTTP connection. It lives as long as an operation of its own is pending; a request that is malformed, too large
/// or too slow ends it.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Tcp::socket socket, GameServer& game, std::string baseUrl)
        : _stream(std::move(socket)), _game(game), _baseUrl(std::move(baseUrl)) {}

    void start() {
        // A Beast parser takes a single message, so each request gets a new one.
        _parser.emplace().body_limit(kLargestBody);
        _stream.expires_after(kStallLimit);
        http::async_read(_stream, _buffer, *_parser, [self = shared_from_this()](Error error, std::size_t) {
            if (!error) {
                self->_answer(self->_parser->get());
            }
        });
    }

private:
    static constexpr std::size_t kLargestBody = 16UL * 1024;

    void _answer(const http::request<http::string_body>& request) {
        const std::string path(request.target());
        // Any method other than POST is answered as a GET.
        HttpReply reply =
            request.method() == http::verb::post ? _game.post(path, request.body(), _baseUrl) : _game.get(path);
        _response = {static_cast<http::status>(reply.status), request.version(), std::move(reply.body)};
        _response.set(http::field::content_type, std::string(reply.contentType));
        _response.keep_alive(request.keep_alive());
        // Sets the length header from the body, so the body has to be in place.
        _response.prepare_payload();

        _stream.expires_after(kStallLimit);
        http::async_write(_stream, _response, [self = shared_from_this()](Error error, std::size_t) {
            if (!error && self->_response.keep_alive()) {
                self->start();
            }
        });
    }

    beast::tcp_stream _stream;
    GameServer& _game;
    std::string _baseUrl;
    // Kept between requests, since a read may already have taken in bytes of the next one.
    beast::flat_buffer _buffer;
    std::optional<http::request_parser<http::string_body>> _parser;
    // A member because the asynchronous write refers to it until it completes.
    http::response<http::string_body> _response;
};

} // namespace server
