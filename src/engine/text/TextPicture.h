#pragma once

#include "engine/base/Color.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "engine/text/VectorFont.h"

namespace engine {

struct TextInk {
    Color fill;
    Color outline;
    float outlineWidth = 0;
    Color shadow{.alpha = 0};
    Vec2 shadowOffset;

    bool operator==(const TextInk&) const = default;
};

/// A text in a vector font, painted with its outline and shadow into one texture, so that they fade as one.
class TextPicture {
public:
    /// A huge text is painted at a lower resolution than asked for, to keep the texture small.
    TextPicture(const TextBlock& block, const VectorFont& font, const TextInk& ink, float pixelsPerPoint);

    [[nodiscard]] bool wasPaintedWith(const TextInk& ink, float pixelsPerPoint) const {
        return ink == _ink && pixelsPerPoint == _pixelsPerPoint;
    }

    void draw(Renderer& renderer, const Transform& toScene, float opacity) const;

private:
    TextInk _ink;
    float _pixelsPerPoint;
    Ref<Texture> _texture; ///< Null when there is nothing to see.
    Rect _area;            ///< In the text's space.
};

} // namespace engine
