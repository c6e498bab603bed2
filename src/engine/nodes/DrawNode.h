#pragma once

#include <variant>
#include <vector>

#include "engine/graphics/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Plain shapes in its own space.
class DrawNode : public Node {
public:
    /// With round ends and smooth edges.
    void addSegment(Vec2 from, Vec2 to, float radius, Color color);
    void addRectangle(Rect area, Color color);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Shape {
        Color color;
        std::variant<Rect, std::vector<Vertex>> outline;
    };

    std::vector<Shape> _shapes;
};

} // namespace engine
