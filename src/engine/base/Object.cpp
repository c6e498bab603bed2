#include "engine/base/Object.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& releasePool() {
    static std::vector<Ref<Object>> pool;
    return pool;
}

} // namespace

std::weak_ptr<void> Object::lifetime() const {
    if (!_lifetime) {
        _lifetime = std::make_shared<char>();
    }
    return _lifetime;
}

void Object::_release() const {
    if (--_referenceCount == 0) {
        _lifetime.reset(); // First, so that no destructor reaches this object through a Weak.
        delete this;
    }
}

void releaseLater(Object* object) {
    releasePool().emplace_back(object);
}

void drainReleasePool() {
    // A destructor may add to the pool.
    while (!releasePool().empty()) {
        std::exchange(releasePool(), {}).clear();
    }
}

} // namespace engine
