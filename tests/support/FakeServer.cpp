/*
 * Plays the server by holding each request until the test answers it. The transport queues a
 * request with its callback; reply(), refuse(), fail() and replyRaw() all find the oldest match,
 * hand it to answer() and step the clock by a frame. A separate tally by tag and URL outlives the
 * queue, so requests that have been answered can still be counted.
 */
#include "support/FakeServer.h"

#include <algorithm>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace support {

using namespace engine;

namespace {

// The tag must be equal, but the URL need only end with the name, so "login" also matches a URL
// ending in "/relogin".
bool isNamed(std::string_view name, std::string_view tag, std::string_view url) {
    return tag == name || url.ends_with(name);
}

std::string envelope(int retCode, std::string_view retMessage, std::string_view detailJson) {
    rapidjson::StringBuffer quoted;
    // Writes the message as a JSON string with its quotes and escapes, so a quotation mark in it
    // cannot break the envelope. The detail goes in unchanged and must already be JSON.
    rapidjson::Writer<rapidjson::StringBuffer>(quoted).String(retMessage.data(),
                                                              static_cast<unsigned>(retMessage.size()));
    return fmt::format(R"({{"retCode":{},"retMessage":{},"detail":{}}})", retCode, quoted.GetString(), detailJson);
}

} // namespace

class FakeServer::Transport final : public HttpTransport {
public:
    explicit Transport(FakeServer& server) : _server(server) {}

    void send(HttpRequest request, HttpTimeouts /*timeouts*/, std::function<void(HttpResponse)> done) override {
        // The tally copies the tag and URL, so it has to come before the request is moved into the
        // queue.
        ++_server._timesSent[{request.tag, request.url}];
        _server._pending.push_back({std::move(request), std::move(done)});
    }

private:
    FakeServer& _server;
};

void FakeServer::install() {
    httpClient().setTransport(std::make_unique<Transport>(*this));
    installSocketTransport();
}

std::optional<std::size_t> FakeServer::_indexOf(std::string_view request) const {
    std::string others;
    for (std::size_t index = 0; index < _pending.size(); ++index) {
        const HttpRequest& candidate = _pending[index].request;
        if (isNamed(request, candidate.tag, candidate.url)) {
            return index;
        }
        // Collects what was passed over, so that the failure can list all that is pending.
        others += fmt::format("\n  {} ({})", candidate.tag, candidate.url);
    }
    ADD_FAILURE() << '"' << request << "\" is not among the " << _pending.size() << " pending requests" << others;
    return std::nullopt;
}

HttpRequest FakeServer::pending(std::string_view request) const {
    const auto index = _indexOf(request);
    // Without a match the test has already failed, and an empty request lets it run on.
    return index ? _pending[*index].request : HttpRequest();
}

int FakeServer::pendingCount(std::string_view request) const {
    return static_cast<int>(std::ranges::count_if(_pending, [request](const Exchange& exchange) {
        return isNamed(request, exchange.request.tag, exchange.request.url);
    }));
}

int FakeServer::sentCount(std::string_view request) const {
    int count = 0;
    for (const auto& [names, times] : _timesSent) {
        count += isNamed(request, names.first, names.second) ? times : 0;
    }
    return count;
}

std::vector<HttpRequest> FakeServer::allPending() const {
    // Sized beforehand because transform() writes to elements that must exist.
    std::vector<HttpRequest> requests(_pending.size());
    std::ranges::transform(_pending, requests.begin(), &Exchange::request);
    return requests;
}

void FakeServer::answer(std::size_t index, HttpResponse response) {
    // The exchange leaves the queue before its callback runs, as the callback may send another
    // request and so change the queue. Later requests move up by one index.
    Exchange exchange = std::move(_pending.at(index));
    _pending.erase(_pending.begin() + static_cast<std::ptrdiff_t>(index));
    // The callback gets the original request back inside the response.
    response.request = std::move(exchange.request);
    exchange.done(std::move(response));
}

void FakeServer::_deliver(std::string_view request, HttpResponse response) {
    if (const auto index = _indexOf(request)) {
        answer(*index, std::move(response));
        // No frame passes when nothing matched.
        clock.step();
    }
}

void FakeServer::reply(std::string_view request, std::string_view detailJson) {
    replyRaw(request, envelope(0, "", detailJson));
}

void FakeServer::refuse(std::string_view request, int retCode, std::string_view retMessage) {
    replyRaw(request, envelope(retCode, retMessage, "{}"));
}

void FakeServer::fail(std::string_view request, long status) {
    // The error text is set only when there was no connection; any other status arrives without
    // text or body.
    _deliver(request, {.status = status, .error = status == HttpResponse::kNoConnection ? "cannot connect" : ""});
}

void FakeServer::replyRaw(std::string_view request, std::string_view body) {
    _deliver(request, {.status = 200, .body = std::string(body)});
}

} // namespace support
