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
    const Vec2 reach = hand * (1 / std::max(std::abs(hand.x), std::abs(hand.y)));
    const Vec2 point((1 + reach.x) * size.width / 2, (1 + reach.y) * size.height / 2);
    return {point, {point.x, size.height - point.y}};
}

/// A fan round the centre, in eighths, so that no triangle cuts a corner off.
std::vector<Vertex> sector(Size size, float share) {
    constexpr float kEighth = 0.125f;
    const Vertex center{size.center(), size.center()};
    std::vector<Vertex> triangles;
    for (int index = 0; static_cast<float>(index) * kEighth < share; ++index) {
        const float start = static_cast<float>(index) * kEighth;
        triangles.insert(triangles.end(),
                         {center, edgeVertex(size, start), edgeVertex(size, std::min(start + kEighth, share))});
    }
    return triangles;
}

} // namespace

ProgressNode::ProgressNode(Kind kind, std::string_view file) : _kind(kind) {
    setAnchor(anchors::kCenter);
    setPicture(file);
}

void ProgressNode::setPicture(std::string_view file) {
    _frame = textureCache().frame(file);
    Node::setSize(_frame.source.size);
}

void ProgressNode::setPercent(float percent) {
    _percent = std::isnan(percent) ? 0 : std::clamp(percent, 0.0f, kFullPercent);
}

void ProgressNode::draw(Renderer& renderer, const DrawState& state) {
    if (!_frame.texture) {
        return;
    }
    const Paint paint{_frame.texture, color(), state.opacity};
    const Size picture = _frame.source.size;
    const float share = _percent / kFullPercent;
    if (_kind == Kind::Radial) {
        renderer.drawTriangles(state.toScene, sector(picture, share), paint);
    } else {
        const Rect filled(0, 0, std::round(picture.width * share), picture.height);
        renderer.drawQuad(state.toScene, filled, filled, paint);
    }
}

Action progressTo(Seconds duration, float percent) {
    return tween(duration, [percent](Node& node) {
        auto& progress = dynamic_cast<ProgressNode&>(node);
        return [&progress, percent, from = progress.percent()](float t) {
            progress.setPercent(std::lerp(from, percent, t));
        };
    });
}

} // namespace engine
