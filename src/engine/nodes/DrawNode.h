#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes in its own space.
class DrawNode : public Node {
public:
    /// With round ends and smooth edges.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void addRectangle(Rect area, Color color);
};

} // namespace engine
