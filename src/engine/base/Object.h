#pragma once

// Everything with a shared life is an Object, counted on the main thread alone.
//
// make<T>() hands a new object to the release pool, which lets go of it when the current event or frame is over.
// Whoever wants it for longer keeps a Ref; whoever only wants to know whether it still exists keeps a Weak. A plain
// pointer is for what something else is known to hold, such as a node's own children.

#include <concepts>
#include <memory>
#include <new>
#include <utility>

namespace engine {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The second phase of making an object, in which virtual calls work. False gives the object up.
    virtual bool init() { return true; }

    [[nodiscard]] int referenceCount() const { return _referenceCount; }

    /// Expires when the object dies.
    [[nodiscard]] std::weak_ptr<void> lifetime() const;

private:
    template <class>
    friend class Ref;

    void _retain() const { ++_referenceCount; }
    void _release() const;

    mutable int _referenceCount = 0;
    mutable std::shared_ptr<void> _lifetime;
};

/// Keeps an object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* object) : _object(object) {
        if (_object) {
            _object->_retain();
        }
    }
    Ref(const Ref& other) : Ref(other._object) {}
    Ref(Ref&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    ~Ref() {
        if (_object) {
            _object->_release();
        }
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(_object, other._object);
        return *this;
    }

    [[nodiscard]] T* get() const { return _object; }
    T& operator*() const { return *_object; }
    T* operator->() const { return _object; }
    operator T*() const { return _object; }

private:
    T* _object = nullptr;
};

/// Points to an object until it dies, and is null from then on.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* object) : _object(object), _lifetime(object ? object->lifetime() : std::weak_ptr<void>()) {}

    [[nodiscard]] T* get() const { return _lifetime.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* _object = nullptr;
    std::weak_ptr<void> _lifetime;
};

/// Keeps the object alive until the pool is next drained.
void releaseLater(Object* object);

/// For the director, which calls it when no game code is on the stack.
void drainReleasePool();

/// Constructs a T from the arguments, runs its init() and hands it to the release pool. Null when either fails.
template <std::derived_from<Object> T, class... Arguments>
[[nodiscard]] T* make(Arguments&&... arguments) {
    const Ref<T> object = new (std::nothrow) T(std::forward<Arguments>(arguments)...);
    if (!object || !static_cast<Object*>(object.get())->init()) {
        return nullptr;
    }
    releaseLater(object);
    return object;
}

} // namespace engine
