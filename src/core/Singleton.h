#pragma once

namespace lumora {

/// A service: made on first use and never destroyed, so that whatever dies last can still reach it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    [[nodiscard]] static T* getInstance() {
        static T* const instance = new T;
        return instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

} // namespace lumora
