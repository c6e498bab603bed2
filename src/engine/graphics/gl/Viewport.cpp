/*
 * Scales a scene by the smaller of the two ratios: 480 by 320 on 1920 by 1080 takes 3.375 and
 * becomes 1620 by 1080, with 150 pixels left on either side.
 */
#include "engine/graphics/gl/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

Viewport Viewport::fit(Size scene, Size surface) {
    const float scale = std::min(surface.width / scene.width, surface.height / scene.height);
    const Size size(std::round(scene.width * scale), std::round(scene.height * scale));
    const Vec2 margin = surface.center() - size.center();
    return {surface, {{std::floor(margin.x), std::floor(margin.y)}, size}, scale};
}

} // namespace engine
