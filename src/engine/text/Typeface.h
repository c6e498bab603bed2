#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/graphics/Image.h"

struct FT_FaceRec_;

namespace engine {

/// One letter in pixels.
struct GlyphPicture {
    Image image;
    int left = 0;           ///< From the pen to the picture's left edge.
    int top = 0;            ///< From the baseline up to its top edge.
    bool isColored = false; ///< An emoji. Of other pictures only the alpha counts.
};

/// A font file. Its lengths are shares of the font size, free of any pixel grid.
class Typeface {
public:
    /// Opens the file on first use and keeps it to the end. Null when it holds no usable face.
    [[nodiscard]] static Typeface* open(const std::string& path, int faceIndex = 0);

    [[nodiscard]] bool has(char32_t letter) const;
    [[nodiscard]] bool isBold() const;
    [[nodiscard]] float advance(char32_t letter);
    [[nodiscard]] float kerning(char32_t left, char32_t right) const;
    /// How far the baseline lies below the middle of a line.
    [[nodiscard]] float baselineDrop() const;

    struct Brush {
        float fontSize;         ///< In pixels, like the others.
        float shift = 0;        ///< How far the pen stands right of a whole pixel.
        float strokeRadius = 0; ///< Above 0, the contour is traced instead of filled.
    };
    /// Empty when there is nothing to see.
    [[nodiscard]] GlyphPicture paint(char32_t letter, const Brush& brush);

private:
    using Handle = std::shared_ptr<FT_FaceRec_>;

    explicit Typeface(Handle face) : _face(std::move(face)) {}

    [[nodiscard]] float _measure(unsigned glyph);
    [[nodiscard]] GlyphPicture _paintContour(unsigned glyph, const Brush& brush);
    [[nodiscard]] GlyphPicture _paintEmoji(unsigned glyph, float fontSize);

    Handle _face;
    std::unordered_map<unsigned, float> _advances; ///< By glyph, so no larger than the face.
};

} // namespace engine
