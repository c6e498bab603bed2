/*
 * Finds bounding, shared and enclosing rectangles by comparing corners axis by axis.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 lowest(Vec2 first, Vec2 second) {
    return {std::min(first.x, second.x), std::min(first.y, second.y)};
}

Vec2 highest(Vec2 first, Vec2 second) {
    return {std::max(first.x, second.x), std::max(first.y, second.y)};
}

} // namespace

Rect boundsOf(const Transform& transform, Rect area) {
    const Vec2 across = transform.xAxis * area.size.width;
    const Vec2 up = transform.yAxis * area.size.height;
    // Each edge vector pulls the low corner only where it is negative: a mirrored width of 2 gives
    // across.x = -2, so the corner moves 2 left.
    return {transform(area.origin) + lowest(across, {}) + lowest(up, {}),
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Rect intersectionOf(Rect first, Rect second) {
    const Vec2 low = highest(first.origin, second.origin);
    // Raising the high corner to at least the low one gives separate rectangles a zero size, not a
    // negative one.
    return Rect::between(low, highest(low, lowest(first.end(), second.end())));
}

Rect unionOf(Rect first, Rect second) {
    return Rect::between(lowest(first.origin, second.origin), highest(first.end(), second.end()));
}

} // namespace engine
