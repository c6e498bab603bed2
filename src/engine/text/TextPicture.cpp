/*
 * Paints a typeset text into one image and makes a texture of it. The constructor settles a
 * resolution, turns letters into stamps and merges them in order; a shadow is a recoloured copy of
 * the result laid under it. Drawing is then a single quad over an area kept in the text's points.
 * Stamps count y downwards but the text counts it upwards, so the sign flips going in and coming
 * out.
 */
#include "engine/text/TextPicture.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr float kLongestSide = Image::kMaxSide;
constexpr float kMostPixels = 2048 * 2048;

/// A picture on the text's pixel grid, whose y points down from the text's origin.
struct Stamp {
    Image image;
    int x = 0;
    int y = 0;
    std::optional<Color> ink; ///< Replaces the picture's colours.
};

int rounded(float value) {
    return static_cast<int>(std::lround(value));
}

/// Lays a colour over a pixel; both have straight alpha.
void cover(std::uint8_t* pixel, Color color, int alpha) {
    // What is left of the old pixel: alpha 128 over an opaque one leaves 127, so red 255 over red
    // 0 gives 128. Alpha must be above 0, as press sees to, or a clear pixel would make the
    // divisor 0.
    const int behind = pixel[3] * (255 - alpha) / 255;
    const auto mixed = [=](int front, int back) {
        return static_cast<std::uint8_t>((front * alpha + back * behind) / (alpha + behind));
    };
    pixel[0] = mixed(color.red, pixel[0]);
    pixel[1] = mixed(color.green, pixel[1]);
    pixel[2] = mixed(color.blue, pixel[2]);
    pixel[3] = static_cast<std::uint8_t>(alpha + behind);
}

void press(const Stamp& stamp, Stamp& canvas) {
    const std::uint8_t* from = stamp.image.pixels.data();
    for (int row = 0; row < stamp.image.height; ++row) {
        // Nothing checks bounds here, so the canvas must contain the stamp. On a canvas 10 wide at
        // (-1, -1), a stamp at (0, 0) starts at pixel 11.
        const int start = (stamp.y - canvas.y + row) * canvas.image.width + stamp.x - canvas.x;
        for (int column = 0; column < stamp.image.width; ++column, from += Image::kBytesPerPixel) {
            const Color color = stamp.ink.value_or(Color{from[0], from[1], from[2]});
            if (const int alpha = from[3] * color.alpha / 255) {
                cover(&canvas.image.pixels[static_cast<std::size_t>(start + column) * Image::kBytesPerPixel], color,
                      alpha);
            }
        }
    }
}

/// All of them in one, the last on top. A clear rim keeps the edges smooth when the result is scaled or turned.
Stamp merge(const std::vector<Stamp>& stamps) {
    constexpr int kFar = std::numeric_limits<int>::max();
    int left = kFar, top = kFar, right = -kFar, bottom = -kFar;
    for (const Stamp& stamp : stamps) {
        // One stamp 10 wide at x 5 spans 4 to 16, rim included. Needs at least one stamp, or the
        // bounds stay inverted.
        left = std::min(left, stamp.x - 1);
        top = std::min(top, stamp.y - 1);
        right = std::max(right, stamp.x + stamp.image.width + 1);
        bottom = std::max(bottom, stamp.y + stamp.image.height + 1);
    }
    Stamp canvas{{right - left, bottom - top}, left, top};
    canvas.image.pixels.resize(static_cast<std::size_t>(canvas.image.width) * canvas.image.height *
                               Image::kBytesPerPixel);
    for (const Stamp& stamp : stamps) {
        press(stamp, canvas);
    }
    return canvas;
}

/// Adds every letter, filled or with its contour traced.
void addLetters(std::vector<Stamp>& stamps, const TextBlock& block, const VectorFont& font, float resolution, Color ink,
                float strokeWidth) {
    // Pens are already shrunk and take only the resolution, but the font's own lengths need the
    // shrink too.
    const float scale = block.shrink * resolution;
    for (const PlacedLetter& letter : block.letters) {
        Typeface* face = font.faceFor(letter.code);
        // The fraction goes to the brush, so spacing is not rounded: a pen at 12.7 gives 12 and a
        // shift of 0.7.
        const float x = std::floor(letter.pen.x * resolution);
        // Taken from the main font even for a letter of another face, so a line keeps one
        // baseline.
        const int baseline = rounded(font.baselineDrop() * scale - letter.pen.y * resolution);
        const Typeface::Brush brush{font.size() * scale, letter.pen.x * resolution - x, strokeWidth * scale};
        GlyphPicture glyph = face ? face->paint(letter.code, brush) : GlyphPicture();
        if (!glyph.image.pixels.empty()) {
            stamps.push_back({std::move(glyph.image), rounded(x) + glyph.left, baseline - glyph.top,
                              glyph.isColored ? std::nullopt : std::optional(ink)});
        }
    }
}

Stamp withShadow(const Stamp& text, Color color, Vec2 offset) {
    return merge({{text.image, text.x + rounded(offset.x), text.y - rounded(offset.y), color}, text});
}

/// Judged by a generous guess at the room that the ink takes.
float affordableResolution(const TextBlock& block, const VectorFont& font, const TextInk& ink) {
    Vec2 reach;
    for (const PlacedLetter& letter : block.letters) {
        const Vec2 distance = letter.pen - block.letters.front().pen;
        reach = {std::max(reach.x, std::abs(distance.x)), std::max(reach.y, std::abs(distance.y))};
    }
    const float letterSide = 2 * (font.size() + ink.outlineWidth);
    const float rim = (letterSide + std::hypot(ink.shadowOffset.x, ink.shadowOffset.y)) * block.shrink;
    const Size room(std::max(reach.x, block.size.width) + rim, reach.y + rim);
    // By area alone, a room of 1000 by 1000 points allows sqrt(4194304 / 1000000) = 2.048 pixels
    // per point.
    return std::min(kLongestSide / std::max(room.width, room.height),
                    std::sqrt(kMostPixels / room.width / room.height));
}

} // namespace

// Keeps the resolution asked for, not the one reached; otherwise wasPaintedWith would fail for a
// text that was painted smaller.
TextPicture::TextPicture(const TextBlock& block, const VectorFont& font, const TextInk& ink, float pixelsPerPoint)
    : _ink(ink), _pixelsPerPoint(pixelsPerPoint) {
    const float resolution = std::min(pixelsPerPoint, affordableResolution(block, font, ink));
    std::vector<Stamp> stamps;
    // The outlines go down first, or one letter's outline would cover its neighbour's fill.
    if (ink.outlineWidth > 0) {
        addLetters(stamps, block, font, resolution, ink.outline, ink.outlineWidth);
    }
    addLetters(stamps, block, font, resolution, ink.fill, 0);
    if (stamps.empty()) {
        return;
    }
    Stamp text = merge(stamps);
    if (ink.shadow.alpha > 0) {
        text = withShadow(text, ink.shadow, ink.shadowOffset * (block.shrink * resolution));
    }
    // The lower left corner: at resolution 2, a canvas with y -20 and height 30 reaches from -5 up
    // to 10. Needs the image before it is moved away.
    _area = {Vec2(text.x, -text.y - text.image.height) * (1 / resolution),
             {text.image.width / resolution, text.image.height / resolution}};
    _texture = Texture::fromImage(std::move(text.image));
}

void TextPicture::draw(Renderer& renderer, const Transform& toScene, float opacity) const {
    if (_texture) {
        const Paint paint{.texture = _texture, .opacity = opacity, .isPadded = true};
        renderer.drawQuad(toScene, _area, {{}, _texture->size()}, paint);
    }
}

} // namespace engine
