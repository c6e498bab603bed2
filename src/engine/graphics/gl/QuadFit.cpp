#include "engine/graphics/gl/QuadFit.h"

#include <cmath>

namespace engine {
namespace {

bool isAbout(float value, float expected) {
    constexpr float kTolerance = 1e-4f;
    return std::abs(value - expected) <= expected * kTolerance;
}

/// Centred pictures often lie exactly between two pixels, where rounding errors would make them tremble.
Vec2 snapped(Vec2 pixel) {
    constexpr float kAlmostHalf = 0.487f;
    return {std::floor(pixel.x + kAlmostHalf), std::floor(pixel.y + kAlmostHalf)};
}

/// Filtering reaches half a pixel beyond where it samples. At the texture's own edges there is nothing to reach.
void keepInside(float& start, float& length, float textureLength) {
    constexpr float kReach = 0.5f;
    const float before = start > 0 ? kReach : 0;
    const float after = start + length < textureLength ? kReach : 0;
    start += before;
    length -= before + after;
}

std::array<Vertex, 4> cornersOf(const Transform& transform, Rect area, Rect source) {
    const Vec2 low = area.origin;
    const Vec2 high = area.end();
    return {{{transform(low), {source.origin.x, source.end().y}},
             {transform({high.x, low.y}), source.end()},
             {transform(high), {source.end().x, source.origin.y}},
             {transform({low.x, high.y}), source.origin}}};
}

} // namespace

Rect snapped(Rect pixels) {
    return Rect::between(snapped(pixels.origin), snapped(pixels.end()));
}

QuadFit QuadFit::of(const Transform& toPixels, Rect area, Rect source, const Paint& paint) {
    if (!paint.texture) {
        return {cornersOf(toPixels, area, {})};
    }
    const Vec2 scale(toPixels.xAxis.x, toPixels.yAxis.y);
    const bool keepsWidth = isAbout(area.size.width * scale.x, source.size.width);
    const bool keepsHeight = isAbout(area.size.height * scale.y, source.size.height);
    if (toPixels.isUpright() && keepsWidth && keepsHeight) {
        return {cornersOf({}, {snapped(toPixels(area.origin)), source.size}, source), true};
    }

    // The stretched slices of a picture must go on meeting its corners, which have been snapped above.
    const bool snaps = toPixels.isUpright() && isAbout(scale.x, 1) && isAbout(scale.y, 1);
    if (!paint.isPadded && !(snaps && keepsWidth)) {
        keepInside(source.origin.x, source.size.width, paint.texture->size().width);
    }
    if (!paint.isPadded && !(snaps && keepsHeight)) {
        keepInside(source.origin.y, source.size.height, paint.texture->size().height);
    }
    return {snaps ? cornersOf({}, snapped(boundsOf(toPixels, area)), source) : cornersOf(toPixels, area, source)};
}

} // namespace engine
