/*
 * Keeps completions on the main thread while a transport does the work elsewhere. Each request
 * gets a ticket, and only that number travels with it; the response comes back through
 * runOnMainThread() and looks its completion up.
 */
#include "engine/net/HttpClient.h"

#include <utility>

#include "engine/base/MainThread.h"
#include "engine/net/CurlTransport.h"

namespace engine {

void HttpClient::send(HttpRequest request, Completion completion) {
    const std::uint64_t ticket = ++_lastTicket;
    _completions.emplace(ticket, std::move(completion));
    const auto done = [this, ticket](HttpResponse response) {
        runOnMainThread([this, ticket, response = std::move(response)] { _complete(ticket, response); });
    };
    if (request.url.empty()) {
        done({.request = std::move(request), .error = "no URL"});
        return;
    }
    if (!_transport) {
        _transport = makeCurlTransport();
    }
    _transport->send(std::move(request), _timeouts, done);
}

void HttpClient::_complete(std::uint64_t ticket, const HttpResponse& response) {
    // Takes the entry out before calling it, so a completion may send again or change the
    // transport. A ticket that setTransport() has dropped finds nothing, and its late response is
    // ignored.
    if (const auto entry = _completions.extract(ticket); entry && entry.mapped()) {
        entry.mapped()(response);
    }
}

void HttpClient::setTransport(std::unique_ptr<HttpTransport> transport) {
    _transport = std::move(transport);
    std::exchange(_completions, {}).clear(); // What a completion holds may send a request as it dies.
}

HttpClient& httpClient() {
    static HttpClient instance;
    return instance;
}

} // namespace engine
