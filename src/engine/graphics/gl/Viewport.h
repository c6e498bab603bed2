#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// Where the scene lies on a drawing surface. Pixels count from the lower left.
struct Viewport {
    Size surface;
    Rect area; ///< In whole pixels. The rest of the surface is bars.
    float pixelsPerPoint = 1;

    /// As large as fits, and centred.
    [[nodiscard]] static Viewport fit(Size scene, Size surface);

    [[nodiscard]] Transform sceneToPixels() const { return {{pixelsPerPoint, 0}, {0, pixelsPerPoint}, area.origin}; }
    [[nodiscard]] Vec2 toScene(Vec2 pixel) const { return (pixel - area.origin) * (1 / pixelsPerPoint); }
};

} // namespace engine
