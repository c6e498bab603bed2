#pragma once

#include <span>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture;

/// What a shape is filled with.
struct Paint {
    const Texture* texture = nullptr; ///< None gives the plain colour.
    Color color;
    float opacity = 1;
    bool isAdditive = false;
};

/// Takes a frame's shapes, back to front, in the scene's space. This base draws nothing.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() {}
    virtual void endFrame() {}

    /// Fills `area`, taken through `toScene`, with the `source` pixels of the texture, counted from its top left.
    virtual void drawQuad(const Transform& /*toScene*/, Rect /*area*/, Rect /*source*/, const Paint& /*paint*/) {}

    /// Screen pixels to a design point, for text that is to stay sharp.
    [[nodiscard]] virtual float pixelsPerPoint() const { return 1; }
};

} // namespace engine
