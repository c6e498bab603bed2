/*
 * Takes its size from the frame and calls drawPicture(), with the paint ready, only when there is
 * a texture and an area to fill.
 */
#include "engine/nodes/PictureNode.h"

#include "engine/graphics/Renderer.h"

namespace engine {

PictureNode::PictureNode(SpriteFrame frame) : _frame(std::move(frame)) {
    setAnchor(anchors::kCenter);
    Node::setSize(_frame.source.size);
}

void PictureNode::draw(Renderer& renderer, const DrawState& state) {
    if (_frame.texture && !Rect({}, size()).isEmpty()) {
        drawPicture(renderer, state.toScene, {_frame.texture, color(), state.opacity, _isAdditive, _isGrey});
    }
}

} // namespace engine
