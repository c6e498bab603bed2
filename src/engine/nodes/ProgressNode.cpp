/*
 * Draws part of a picture according to a percentage: a bar as one quad cut off at the right, a
 * radial one as a fan of triangles. The shape is worked out anew at each draw, so setPercent()
 * only has to store a number. progressTo() moves that number through a tween.
 */
#include "engine/nodes/ProgressNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

constexpr float kFullPercent = 100;

/// Where a hand that has made this share of a turn from the top meets the picture's edge.
Vertex edgeVertex(Size size, float turn) {
    const float angle = 2 * std::numbers::pi_v<float> * turn;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Lengthens the hand until its longer component is 1, which puts it on the edge of a square:
    // at an eighth of a turn both are 1, the top right corner.
    const Vec2 reach = hand * (1 / std::max(std::abs(hand.x), std::abs(hand.y)));
    const Vec2 point((1 + reach.x) * size.width / 2, (1 + reach.y) * size.height / 2);
    // The source counts y from the top and the position from the bottom.
    return {point, {point.x, size.height - point.y}};
}

/// A fan round the centre, in eighths, so that no triangle cuts a corner off.
std::vector<Vertex> sector(Size size, float share) {
    constexpr float kEighth = 0.125f;
    const Vertex center{size.center(), size.center()};
    std::vector<Vertex> triangles;
    // A share of 0.3 gives triangles ending at 0.125, 0.25 and 0.3; a share of 0 gives none.
    for (int index = 0; static_cast<float>(index) * kEighth < share; ++index) {
        const float start = static_cast<float>(index) * kEighth;
        triangles.insert(triangles.end(),
                         {center, edgeVertex(size, start), edgeVertex(size, std::min(start + kEighth, share))});
    }
    return triangles;
}

} // namespace

ProgressNode::ProgressNode(Kind kind, std::string_view file) : PictureNode(textureCache().frame(file)), _kind(kind) {}

void ProgressNode::setPicture(std::string_view file) {
    replaceFrame(textureCache().frame(file));
    setSize(spriteFrame().source.size);
}

void ProgressNode::setPercent(float percent) {
    // std::clamp would let a NaN through, as comparisons with it are false.
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, kFullPercent);
}

void ProgressNode::drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const {
    const Size picture = spriteFrame().source.size;
    const float share = _percent / kFullPercent;
    if (_kind == Kind::Radial) {
        renderer.drawTriangles(toScene, sector(picture, share), paint);
    } else {
        // Serves as both area and source, so the picture is cut and not squeezed: 25 % of a width
        // of 50 is 12.5, rounded to 13.
        const Rect filled(0, 0, std::round(picture.width * share), picture.height);
        renderer.drawQuad(toScene, filled, filled, paint);
    }
}

Action progressTo(Seconds duration, float percent) {
    return tween(duration, [percent](Node& node) {
        // Throws std::bad_cast on any other kind of node.
        auto& progress = dynamic_cast<ProgressNode&>(node);
        return [&progress, percent, from = progress.percent()](float t) {
            progress.setPercent(std::lerp(from, percent, t));
        };
    });
}

} // namespace engine
