#pragma once

// Completions run on the main thread, never inside send(). POSTs complete in the order in which they were sent, and
// a slow GET holds none of them up.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/base/Time.h"

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;
    std::string tag;
    std::string body;
    std::uint64_t id = 0; ///< The sender's own, to know the response by.
};

struct HttpResponse {
    static constexpr long kNoConnection = -1;

    HttpRequest request;
    long status = kNoConnection;
    std::string body;
    std::string error; ///< Why the exchange broke off, if it did.

    [[nodiscard]] bool succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpTimeouts {
    Seconds connect = 30s;
    Seconds read = 60s; ///< For the whole response, so that one that trickles in ends too.
};

class HttpTransport {
public:
    virtual ~HttpTransport() = default;

    /// Calls `done` once, on any thread, unless the transport is destroyed first.
    virtual void send(HttpRequest request, HttpTimeouts timeouts, std::function<void(HttpResponse)> done) = 0;
};

class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    void setTimeouts(HttpTimeouts timeouts) { _timeouts = timeouts; }
    /// The completion is kept, run and destroyed on the main thread, so it may hold Refs.
    void send(HttpRequest request, Completion completion);
    [[nodiscard]] bool isAwaitingResponses() const { return !_completions.empty(); }

    /// Gives up the requests under way. Without a transport, the real one is made when it is needed.
    void setTransport(std::unique_ptr<HttpTransport> transport);

private:
    void _complete(std::uint64_t ticket, const HttpResponse& response);

    HttpTimeouts _timeouts;
    std::uint64_t _lastTicket = 0;
    std::map<std::uint64_t, Completion> _completions;
    std::unique_ptr<HttpTransport> _transport;
};

[[nodiscard]] HttpClient& httpClient();

} // namespace engine
