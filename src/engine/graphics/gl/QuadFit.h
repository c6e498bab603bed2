#pragma once

#include <array>

#include "engine/graphics/Renderer.h"

namespace engine {

/// A quad laid onto the screen's pixels so that it is crisp where it can be, and shows nothing of what lies beside
/// its source in the texture.
struct QuadFit {
    std::array<Vertex, 4> corners; ///< In pixels, going round.
    bool isPixelForPixel = false;  ///< Each screen pixel shows exactly one pixel of the texture.

    [[nodiscard]] static QuadFit of(const Transform& toPixels, Rect area, Rect source, const Paint& paint);
};

/// Moves the edges to the nearest pixel boundaries. Rectangles that touch still do afterwards.
[[nodiscard]] Rect snapped(Rect pixels);

} // namespace engine
