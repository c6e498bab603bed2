/*
 * Passes replies on to the registered observers; a dying observer is removed however many times it
 * was added.
 */
#include "core/net/HttpSubject.h"

namespace lumora {

HttpObserver::~HttpObserver() {
    HttpSubject::getInstance()->_observers.removeEvery(this);
}

void HttpSubject::NotifyHttpObserver(const std::string& tag, const engine::HttpResponse& response) {
    _observers.notify([&](HttpObserver& observer) { observer.OnNotify(tag, response); });
}

} // namespace lumora
