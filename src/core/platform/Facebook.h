#pragma once

#include <string>

#include "core/ObserverList.h"
#include "core/Singleton.h"

namespace lumora {

/// Leaves the FacebookSubject when it dies.
class Observer {
public:
    virtual ~Observer();

    /// A Facebook login's result is source 0, type 0 and the access token, which is empty when the login gave none.
    virtual void OnNotify(int source, int type, const std::string& text) = 0;
};

class Subject {
public:
    void AddObserver(Observer* observer) { _observers.add(observer); }
    void DelObserver(Observer* observer) { _observers.removeFirst(observer); }
    void NotifyObserver(int source, int type, const std::string& text);

private:
    friend class Observer;

    ObserverList<Observer> _observers;
};

class FacebookSubject final : public Subject, public Singleton<FacebookSubject> {};

class Facebook {
public:
    Facebook() = delete;

    /// The result comes later, through the FacebookSubject.
    static void login();
    static void logout();
};

} // namespace lumora
