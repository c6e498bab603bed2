/*
 * Keeps a list of coloured shapes and draws them in the order in which they were added. A segment
 * is turned into triangles once, on being added, while a rectangle stays as it is and becomes a
 * quad. draw() tells the two apart by what the variant holds.
 */
#include "engine/nodes/DrawNode.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr int kStepsPerEnd = 6;
/// The width over which an edge fades out.
constexpr float kFeather = 1;

/// A solid core with a rim that fades out.
std::vector<Vertex> capsule(Vec2 from, Vec2 to, float radius) {
    // Two equal points give a heading of 0, and the two half circles then form a disc.
    const float heading = std::atan2(to.y - from.y, to.x - from.x);
    std::vector<Vertex> core;
    std::vector<Vertex> rim;
    // The angle grows through both half circles, first round `to` and then round `from`, so the 14
    // points follow the outline in order.
    for (const auto& [center, start] :
         {std::pair(to, heading - kHalfTurn / 2), std::pair(from, heading + kHalfTurn / 2)}) {
        for (int step = 0; step <= kStepsPerEnd; ++step) {
            const float angle = start + kHalfTurn * static_cast<float>(step) / kStepsPerEnd;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            // A radius of 5 puts the core at 4.5 and the rim at 5.5. The lower limit of 0 keeps a
            // very thin core from turning inside out.
            core.push_back({.position = center + outwards * std::max(radius - kFeather / 2, 0.0f)});
            rim.push_back({.position = center + outwards * (radius + kFeather / 2), .opacity = 0});
        }
    }
    std::vector<Vertex> triangles;
    for (std::size_t index = 0; index < core.size(); ++index) {
        const std::size_t next = (index + 1) % core.size();
        triangles.insert(triangles.end(), {core[index], rim[index], rim[next], core[index], rim[next], core[next]});
        // Fills the core as a fan from its first point; the two edges that touch this point would
        // give triangles without area.
        if (index != 0 && next != 0) {
            triangles.insert(triangles.end(), {core.front(), core[index], core[next]});
        }
    }
    return triangles;
}

} // namespace

void DrawNode::addSegment(Vec2 from, Vec2 to, float radius, Color color) {
    _shapes.push_back({color, capsule(from, to, radius)});
}

void DrawNode::addRectangle(Rect area, Color color) {
    _shapes.push_back({color, area});
}

void DrawNode::draw(Renderer& renderer, const DrawState& state) {
    for (const Shape& shape : _shapes) {
        const Paint paint{.color = shape.color, .opacity = state.opacity * static_cast<float>(shape.color.alpha) / 255};
        if (const Rect* area = std::get_if<Rect>(&shape.outline)) {
            renderer.drawQuad(state.toScene, *area, {}, paint);
        } else {
            renderer.drawTriangles(state.toScene, std::get<std::vector<Vertex>>(shape.outline), paint);
        }
    }
}

} // namespace engine
