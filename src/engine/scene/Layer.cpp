/*
 * Gives layers their starting size, placement and colour, and paints a colour layer as one quad
 * over its whole size.
 */
#include "engine/scene/Layer.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Director.h"

namespace engine {

Layer::Layer() {
    placeByCorner();
    setAnchor(anchors::kCenter);
    // Named explicitly, since virtual dispatch in a constructor cannot reach a subclass's setSize.
    Node::setSize(visibleSize());
}

ColorLayer::ColorLayer() {
    setColor(kBlack);
    setOpacity(0);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state) {
    renderer.drawQuad(state.toScene, {{}, size()}, {}, {.color = color(), .opacity = state.opacity});
}

} // namespace engine
