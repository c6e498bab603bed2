/*
 * Sends one request per object and hands its response either to the callback or, under the stored
 * tag, to the observers. The object serves a single request, since a second send would overwrite
 * both.
 */
#include "core/net/HttpManager.h"

#include "core/net/HttpSubject.h"

namespace lumora {

using namespace engine;

void HttpManager::prepare() {
    httpClient().setTimeouts({.connect = 10s, .read = 30s});
}

RequestId HttpManager::post(std::string url, std::string tag, std::string body, Callback callback) {
    return _send({HttpMethod::Post, std::move(url), std::move(tag), std::move(body)}, std::move(callback));
}

RequestId HttpManager::get(std::string url, std::string tag, Callback callback) {
    return _send({HttpMethod::Get, std::move(url), std::move(tag)}, std::move(callback));
}

RequestId HttpManager::_send(HttpRequest request, Callback callback) {
    static RequestId lastId = 0;
    _callback = std::move(callback);
    _tag = request.tag;
    // The counter is shared by all requests and raised before use, so the first id is 1.
    request.id = ++lastId;
    httpClient().send(std::move(request),
                      [self = Ref(this)](const HttpResponse& response) { self->onHttpRequestCompleted(response); });
    return lastId;
}

void HttpManager::onHttpRequestCompleted(const HttpResponse& response) {
    if (_callback) {
        _callback(response);
    } else {
        HttpSubject::getInstance()->NotifyHttpObserver(_tag, response);
    }
}

} // namespace lumora
