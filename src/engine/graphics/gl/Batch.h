#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/graphics/gl/Shaders.h"

namespace engine {

/// Gathers consecutive triangles that are drawn alike into one draw call. Whoever changes a GL setting that bears
/// on them flushes first.
class Batch {
public:
    /// Colours are premultiplied, so one blend function serves for all: a tint without alpha adds light.
    using Tint = std::array<std::uint8_t, 4>;

    struct Corner {
        Vec2 position; ///< From -1 to 1 across the surface.
        Vec2 source;   ///< From 0 to 1 across the texture.
        Tint tint;
    };

    struct Style {
        Shading shading = Shading::Plain;
        unsigned texture = 0;
        bool blends = true;
        bool filters = true;
        float alphaThreshold = 0;

        bool operator==(const Style&) const = default;
    };

    Batch();

    /// For the corners that follow.
    void setStyle(const Style& style);
    void add(const Corner& corner) { _corners.push_back(corner); }
    void flush();

    /// Draws a clear quad over all that the scissor lets through, at once.
    void cover(const Style& style);

private:
    void _applyStyle();

    Shaders _shaders;
    Style _style;
    std::vector<Corner> _corners;
};

} // namespace engine
