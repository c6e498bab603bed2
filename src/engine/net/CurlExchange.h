/*
 * Carries one HTTP request through libcurl, from its options to its response. The owner calls
 * start() once, with a multi handle that must outlive the exchange, and finish() at most once,
 * since that moves the response out.
 */
#pragma once

#include <array>

#include <curl/curl.h>

#include "engine/net/HttpClient.h"

namespace engine {

/// One request on its way through libcurl. Private to the transport.
class CurlExchange {
public:
    CurlExchange(HttpRequest request, HttpTimeouts timeouts, std::function<void(HttpResponse)> done);
    // From start() on, libcurl holds pointers to this object and its buffers, so it must keep its
    // address. Deleting the copy rules out moving too.
    CurlExchange(const CurlExchange&) = delete;
    CurlExchange& operator=(const CurlExchange&) = delete;
    ~CurlExchange();

    [[nodiscard]] HttpMethod method() const { return _response.request.method; }
    [[nodiscard]] bool owns(const CURL* handle) const { return handle == _handle; }

    /// False when libcurl does not take it.
    [[nodiscard]] bool start(CURLM* multi);
    /// Hands the response over.
    void finish(CURLcode result);

private:
    // The value goes through C variadic arguments unconverted, so its type must be exactly what
    // the option expects: 1L, not 1.
    void _setOption(CURLoption option, auto value) { curl_easy_setopt(_handle, option, value); }
    void _setRequest();
    void _setLimits();
    void _setCallbacks();

    static int _onConnected(void* self, char* peer, char* own, int peerPort, int ownPort);
    static std::size_t _onBytes(char* bytes, std::size_t one, std::size_t count, void* self);

    HttpResponse _response;
    HttpTimeouts _timeouts;
    std::function<void(HttpResponse)> _done;
    CURLM* _multi = nullptr;
    CURL* _handle = nullptr;
    std::array<char, CURL_ERROR_SIZE> _errorText{};
    bool _hasConnected = false;
};

} // namespace engine
