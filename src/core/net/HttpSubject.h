#pragma once

#include <string>

#include "core/ObserverList.h"
#include "core/Singleton.h"
#include "engine/net/HttpClient.h"

namespace lumora {

/// Hears the replies to all requests that were sent without a callback. Leaves the HttpSubject when it dies.
class HttpObserver {
public:
    virtual ~HttpObserver();

    virtual void OnNotify(const std::string& tag, const engine::HttpResponse& response) = 0;
};

class HttpSubject final : public Singleton<HttpSubject> {
public:
    void AddHttpObserver(HttpObserver* observer) { _observers.add(observer); }
    void DelHttpObserver(HttpObserver* observer) { _observers.removeFirst(observer); }
    void DelAllHttpObserver() { _observers.clear(); }
    void NotifyHttpObserver(const std::string& tag, const engine::HttpResponse& response);

private:
    friend class HttpObserver;

    ObserverList<HttpObserver> _observers;
};

} // namespace lumora
