/*
 * Limits what a node's children draw to the place where a stencil draws. The stencil is first
 * rendered into a renderer that only records bounds. The real renderer then gets those bounds as a
 * clip, plus a mask if the rectangle alone would show too much, and the children are drawn before
 * the clip is popped.
 */
#include "engine/nodes/ClipNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// Finds out where a stencil draws, by having it draw here.
class Footprint final : public Renderer {
public:
    Footprint(Node& stencil, const Transform& transform, float alphaThreshold) : _alphaThreshold(alphaThreshold) {
        stencil.render(*this, {transform});
    }

    [[nodiscard]] Rect bounds() const { return _bounds.value_or(Rect()); }
    /// Then a rectangular clip, which costs next to nothing, does all that the stencil would.
    [[nodiscard]] bool fillsBounds() const { return _fillsBounds; }

    void drawQuad(const Transform& toScene, Rect area, Rect /*source*/, const Paint& paint) override {
        const bool isSolid = (!paint.texture || paint.texture->isOpaque()) && paint.opacity > _alphaThreshold;
        // Looks at _bounds before _cover() sets it, so only the first quad can pass; a second one
        // turns the flag off again, even when it lies within the first.
        _fillsBounds = !_bounds && isSolid && toScene.isUpright();
        _cover(boundsOf(toScene, area));
    }

    void drawTriangles(const Transform& toScene, std::span<const Vertex> vertices, const Paint& /*paint*/) override {
        _fillsBounds = false;
        for (const Vertex& vertex : vertices) {
            _cover({toScene(vertex.position), {}});
        }
    }

private:
    // The first area is joined with itself, so a default rectangle at the origin never widens the
    // bounds.
    void _cover(Rect area) { _bounds = unionOf(_bounds.value_or(area), area); }

    float _alphaThreshold;
    std::optional<Rect> _bounds;
    bool _fillsBounds = true;
};

} // namespace

ClipNode::ClipNode(Node* stencil, float alphaThreshold) : _stencil(stencil), _alphaThreshold(alphaThreshold) {}

std::optional<Rect> ClipNode::clipArea() const {
    return Footprint(*_stencil, {}, _alphaThreshold).bounds();
}

void ClipNode::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const Footprint footprint(*_stencil, state.toScene, _alphaThreshold);
    renderer.pushClip(footprint.bounds());
    // A stencil that drew nothing also counts as filling its bounds, so it gets no mask.
    if (!footprint.fillsBounds()) {
        renderer.maskClip(_alphaThreshold, [&] { _stencil->render(renderer, {state.toScene}); });
    }
    Node::drawWithChildren(renderer, state);
    renderer.popClip();
}

} // namespace engine
