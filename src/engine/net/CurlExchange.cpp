/*
 * Sets up a libcurl easy handle for one HTTP request, gathers the body as it arrives and hands
 * over the response. start() configures the handle and adds it to the multi handle, whose owner
 * drives the transfer and then calls finish() with the result. In between, libcurl reports through
 * the two static callbacks, which get the object back from their user pointer.
 */
#include "engine/net/CurlExchange.h"

#include <cstdlib>

namespace engine {
namespace {

constexpr std::size_t kLargestBody = 16 << 20;
constexpr long kMostRedirects = 5;
constexpr const char* kProtocols = "http,https";

long inMilliseconds(Seconds duration) {
    // Rounds up, because libcurl takes 0 as its default limit and not as a short one: 0.0004 s
    // becomes 1 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(duration).count();
}

/// Loopback, and what the user's environment exempts, which libcurl no longer reads once it is given a list.
std::string hostsWithoutProxy() {
    const char* exempt = std::getenv("no_proxy");
    exempt = exempt ? exempt : std::getenv("NO_PROXY");
    const std::string hosts = exempt ? exempt : "";
    // A lone "*" exempts all hosts, but has that meaning only when nothing else is in the list, so
    // it is passed on unchanged.
    return hosts == "*" ? hosts : "localhost,127.0.0.0/8,::1," + hosts;
}

} // namespace

CurlExchange::CurlExchange(HttpRequest request, HttpTimeouts timeouts, std::function<void(HttpResponse)> done)
    : _response{.request = std::move(request)}, _timeouts(timeouts), _done(std::move(done)) {}

CurlExchange::~CurlExchange() {
    // The handle has to leave the multi handle before it is freed.
    curl_multi_remove_handle(_multi, _handle);
    curl_easy_cleanup(_handle);
}

bool CurlExchange::start(CURLM* multi) {
    _multi = multi;
    _handle = curl_easy_init();
    _setRequest();
    _setLimits();
    _setCallbacks();
    return curl_multi_add_handle(_multi, _handle) == CURLM_OK;
}

void CurlExchange::_setRequest() {
    const HttpRequest& request = _response.request;
    _setOption(CURLOPT_URL, request.url.c_str());
    _setOption(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    if (request.method == HttpMethod::Post) {
        // libcurl does not copy this body, so the request must stay unchanged in _response until
        // the transfer is over. The explicit size lets the body contain zero bytes.
        _setOption(CURLOPT_POSTFIELDS, request.body.data());
        _setOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    // When a used connection breaks, libcurl quietly sends the request again, and the server may act on both.
    _setOption(CURLOPT_FORBID_REUSE, 1L);
    _setOption(CURLOPT_FRESH_CONNECT, 1L);
}

void CurlExchange::_setLimits() {
    _setOption(CURLOPT_PROTOCOLS_STR, kProtocols);
    _setOption(CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    _setOption(CURLOPT_FOLLOWLOCATION, 1L);
    _setOption(CURLOPT_MAXREDIRS, kMostRedirects);
    // This goes by the size the server announces. _onBytes() counts what really arrives, for
    // responses that announce none.
    _setOption(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kLargestBody));
    _setOption(CURLOPT_CONNECTTIMEOUT_MS, inMilliseconds(_timeouts.connect));
    _setOption(CURLOPT_TIMEOUT_MS, inMilliseconds(_timeouts.read));
    // Timeouts must not rely on signals, as the transfer runs on a worker thread.
    _setOption(CURLOPT_NOSIGNAL, 1L);
    _setOption(CURLOPT_QUICK_EXIT, 1L); // Giving up does not wait for a name look-up.
}

void CurlExchange::_setCallbacks() {
    _setOption(CURLOPT_ERRORBUFFER, _errorText.data());
    _setOption(CURLOPT_PREREQFUNCTION, &_onConnected);
    _setOption(CURLOPT_PREREQDATA, this);
    _setOption(CURLOPT_WRITEFUNCTION, &_onBytes);
    _setOption(CURLOPT_WRITEDATA, this);
}

int CurlExchange::_onConnected(void* self, char*, char*, int, int) {
    static_cast<CurlExchange*>(self)->_hasConnected = true;
    return CURL_PREREQFUNC_OK;
}

std::size_t CurlExchange::_onBytes(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& body = static_cast<CurlExchange*>(self)->_response.body;
    if (body.size() + count > kLargestBody) {
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, count);
    return count;
}

void CurlExchange::finish(CURLcode result) {
    // Without a connection the status stays at kNoConnection, where libcurl would report 0.
    if (_hasConnected) {
        curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &_response.status);
    }
    if (result != CURLE_OK) {
        _response.error = _errorText.front() != '\0' ? _errorText.data() : curl_easy_strerror(result);
        // Part of a body is dropped, so a response with an error never carries one.
        _response.body.clear();
    }
    _done(std::move(_response));
}

} // namespace engine
