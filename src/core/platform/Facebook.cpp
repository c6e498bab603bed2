/*
 * Passes Facebook login and logout to the Java side, and hands notifications to the registered
 * observers.
 */
#include "core/platform/Facebook.h"

#include "core/platform/JavaSide.h"

namespace lumora {

Observer::~Observer() {
    // Removes every entry, since an observer may have been added more than once.
    FacebookSubject::getInstance()->_observers.removeEvery(this);
}

void Subject::NotifyObserver(int source, int type, const std::string& text) {
    _observers.notify([&](Observer& observer) { observer.OnNotify(source, type, text); });
}

void Facebook::login() {
    javaSide().connectToFacebook();
}

void Facebook::logout() {
    javaSide().logout();
}

} // namespace lumora
