#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that starts as large as the visible area, is placed by its lower-left corner and scales about its centre.
class Layer : public Node {
public:
    Layer();
};

/// A layer filled with its colour. It starts black and fully transparent.
class ColorLayer : public Layer {
public:
    ColorLayer();

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
};

/// The root of what the director shows.
class Scene : public Layer {};

} // namespace engine
