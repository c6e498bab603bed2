/*
 * Keeps animations by name and runs the builder on a miss alone; a returned reference holds until
 * clear(), as map entries do not move.
 */
#include "engine/graphics/Caches.h"

namespace engine {

const Animation& AnimationCache::get(std::string_view name, const std::function<Animation()>& build) {
    const auto found = _animations.find(name);
    return (found != _animations.end() ? found : _animations.emplace(name, build()).first)->second;
}

AnimationCache& animationCache() {
    static AnimationCache instance;
    return instance;
}

} // namespace engine
