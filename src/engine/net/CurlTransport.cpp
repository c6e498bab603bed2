/*
 * Runs HTTP requests on one worker thread around a libcurl multi handle. send() queues an exchange
 * under the mutex and wakes the worker. Each round of the worker drives the transfers, finishes
 * those that ended, starts waiting ones as far as the limit for their method allows, and sleeps
 * until something happens.
 */
#include "engine/net/CurlTransport.h"

#include <algorithm>
#include <list>
#include <mutex>
#include <thread>

#include "engine/net/CurlExchange.h"

namespace engine {
namespace {

constexpr int kLongestSleepMs = 60'000; // libcurl wakes by itself for whatever is due earlier.

/// One POST at a time is what keeps them in order.
constexpr std::ptrdiff_t mostAtOnce(HttpMethod method) {
    return method == HttpMethod::Post ? 1 : 6;
}

class CurlTransport final : public HttpTransport {
public:
    CurlTransport()
        : _multi(curl_multi_init(), &curl_multi_cleanup), _worker(std::bind_front(&CurlTransport::_work, this)) {}

    void send(HttpRequest request, HttpTimeouts timeouts, std::function<void(HttpResponse)> done) override {
        const std::scoped_lock lock(_waitingMutex);
        _waiting.emplace_back(std::move(request), timeouts, std::move(done));
        _wake();
    }

private:
    void _wake() { curl_multi_wakeup(_multi.get()); }

    void _work(const std::stop_token& stop) {
        // Without this wake-up, the destructor could wait for the worker until the longest sleep
        // is over.
        const std::stop_callback wakeToStop(stop, [this] { _wake(); });
        while (!stop.stop_requested()) {
            int stillRunning = 0;
            curl_multi_perform(_multi.get(), &stillRunning);
            // Comes before starting, so that a finished POST makes room for the next one in the
            // same round.
            _finishEnded();
            _startWaiting();
            curl_multi_poll(_multi.get(), nullptr, 0, kLongestSleepMs, nullptr);
        }
    }

    void _startWaiting() {
        const std::scoped_lock lock(_waitingMutex);
        for (auto next = _waiting.begin(); next != _waiting.end();) {
            // Steps on before the splice, after which the successor of this element would be
            // sought in the other list.
            const auto exchange = next++;
            if (std::ranges::count(_running, exchange->method(), &CurlExchange::method) <
                mostAtOnce(exchange->method())) {
                // Moves the list node and not the exchange, whose address libcurl is about to be
                // given.
                _running.splice(_running.end(), _waiting, exchange);
                if (!exchange->start(_multi.get())) {
                    _finish(exchange, CURLE_FAILED_INIT);
                }
            }
        }
    }

    void _finishEnded() {
        int remaining = 0;
        while (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &remaining)) {
            const auto isEnded = [ended](const CurlExchange& exchange) { return exchange.owns(ended->easy_handle); };
            // The result is read before _finish() runs, because removing the handle there
            // invalidates the message.
            _finish(std::ranges::find_if(_running, isEnded), ended->data.result);
        }
    }

    void _finish(std::list<CurlExchange>::iterator exchange, CURLcode result) {
        exchange->finish(result);
        _running.erase(exchange);
    }

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi;
    std::mutex _waitingMutex;
    std::list<CurlExchange> _waiting;
    std::list<CurlExchange> _running; ///< The worker's alone.
    std::jthread _worker;             ///< Last, so that it ends first.
};

} // namespace

std::unique_ptr<HttpTransport> makeCurlTransport() {
    // A static is initialized once even if threads race for it, and here before the first multi
    // handle is made.
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_unique<CurlTransport>();
}

} // namespace engine
