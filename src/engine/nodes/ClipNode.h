#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Shows its children only where its stencil draws with an alpha above the threshold. The stencil stands in the
/// clip's own space, so a sprite is centred on the origin. The clip has size 0 unless given one. Clips nest.
class ClipNode : public Node {
public:
    explicit ClipNode(Node* stencil, float alphaThreshold = 0);

    [[nodiscard]] std::optional<Rect> clipArea() const override;

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& state) override;

private:
    Ref<Node> _stencil;
    float _alphaThreshold;
};

} // namespace engine
