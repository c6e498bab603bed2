#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/model/Property.h"
#include "engine/net/HttpClient.h"

namespace lumora {

/// Tells the response to one request from those to others with the same tag. Never 0.
using RequestId = std::uint64_t;

/// One request. It lives until its completion has gone to its callback or, without one, to the HttpSubject.
class HttpManager : public Model<HttpManager> {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    /// Sets the time-outs of all requests.
    static void prepare();

    RequestId post(std::string url, std::string tag, std::string body, Callback callback = {});
    RequestId get(std::string url, std::string tag, Callback callback = {});

    void onHttpRequestCompleted(const engine::HttpResponse& response);

private:
    RequestId _send(engine::HttpRequest request, Callback callback);

    Callback _callback;
    std::string _tag;
};

} // namespace lumora
