/*
 * Measures and paints single letters through FreeType. A scalable face is measured in font units
 * and painted from its contours at the size asked for; an emoji face keeps the one picture size
 * chosen when it was opened, and its measures and pictures are scaled from that. Opened faces stay
 * in a static map. Loading a glyph overwrites the face's single slot, so results are copied out
 * before the next load.
 */
#include "engine/text/Typeface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

namespace engine {
namespace {

// FreeType's 26.6 fixed point: 1.5 pixels are 96 units.
constexpr float kUnitsPerPixel = 64;

FT_Pos toUnits(float pixels) {
    return std::lround(pixels * kUnitsPerPixel);
}

/// Shared with the faces, which must close before it.
std::shared_ptr<FT_LibraryRec_> library() {
    static const auto instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return std::shared_ptr<FT_LibraryRec_>(made, FT_Done_FreeType);
    }();
    return instance;
}

/// An emoji face holds pictures of fixed sizes in place of contours; any one of them will do.
bool selectEmojiSize(FT_Face face) {
    // The size in x_ppem is a divisor later on, so a face that reports 0 is refused.
    return FT_HAS_COLOR(face) && FT_Select_Size(face, 0) == 0 && face->size->metrics.x_ppem > 0;
}

void traceContour(FT_Glyph& glyph, float radius) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, toUnits(radius), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
}

Image imageOfCoverage(const FT_Bitmap& bitmap) {
    Image image{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    image.pixels.resize(std::size_t{bitmap.width} * bitmap.rows * 4);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows lie pitch bytes apart, which can be more than the width. The colours stay 0.
            image.pixels[(y * image.width + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
        }
    }
    return image;
}

/// The mean of the premultiplied BGRA pixels that lie under one pixel of a copy of that size, as straight RGBA.
std::array<int, 4> meanUnder(const FT_Bitmap& bitmap, const Image& copy, int x, int y) {
    const auto span = [](int index, int count, unsigned sourceCount) {
        const int first = index * static_cast<int>(sourceCount) / count;
        // At least one source pixel, for when the copy is larger: 136 pixels onto 34 gives pixel 1
        // the range 4 to 8, while 2 onto 4 gives both 0 and 1 the range 0 to 1.
        return std::pair(first, std::max((index + 1) * static_cast<int>(sourceCount) / count, first + 1));
    };
    const auto [left, right] = span(x, copy.width, bitmap.width);
    const auto [top, bottom] = span(y, copy.height, bitmap.rows);
    std::array<int, 4> sum{};
    for (int row = top; row < bottom; ++row) {
        for (int byte = left * 4; byte < right * 4; ++byte) {
            sum[byte % 4] += bitmap.buffer[row * bitmap.pitch + byte];
        }
    }
    // Dividing by the summed alpha undoes the premultiplying: red 128 at alpha 128 becomes 255.
    // The 1 avoids dividing by 0 where all is clear.
    const auto straight = [&sum](int channel) { return std::min(sum[channel] * 255 / std::max(sum[3], 1), 255); };
    return {straight(2), straight(1), straight(0), sum[3] / ((right - left) * (bottom - top))};
}

Image imageOfColors(const FT_Bitmap& bitmap, float scale) {
    // Rounded up, so that a picture scaled far down keeps at least one pixel.
    const auto scaled = [scale](unsigned length) { return static_cast<int>(std::ceil(length * scale)); };
    Image image{scaled(bitmap.width), scaled(bitmap.rows)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const auto pixel = meanUnder(bitmap, image, x, y);
            image.pixels.insert(image.pixels.end(), pixel.begin(), pixel.end());
        }
    }
    return image;
}

} // namespace

Typeface* Typeface::open(const std::string& path, int faceIndex) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> opened;
    // A failed file leaves its null entry behind, so it is tried only once.
    const auto [entry, isNew] = opened.try_emplace({path, faceIndex});
    FT_Face face = nullptr;
    if (isNew && FT_New_Face(library().get(), path.c_str(), faceIndex, &face) == 0) {
        // Owns the face before it is judged, so a refused one is closed. The deleter's copy of the
        // library keeps that open until the face is gone.
        Handle handle(face, [owner = library()](FT_Face closing) { FT_Done_Face(closing); });
        if (FT_IS_SCALABLE(face) || selectEmojiSize(face)) {
            entry->second.reset(new Typeface(std::move(handle)));
        }
    }
    return entry->second.get();
}

bool Typeface::has(char32_t letter) const {
    return FT_Get_Char_Index(_face.get(), letter) != 0;
}

bool Typeface::isBold() const {
    return (_face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
}

float Typeface::advance(char32_t letter) {
    // Letters that the face lacks share glyph 0 and so one entry. A failed measure is kept as 0.
    const auto [entry, isNew] = _advances.try_emplace(FT_Get_Char_Index(_face.get(), letter));
    if (isNew) {
        entry->second = _measure(entry->first);
    }
    return entry->second;
}

float Typeface::_measure(unsigned glyph) {
    const bool isScalable = FT_IS_SCALABLE(_face);
    if (FT_Load_Glyph(_face.get(), glyph, isScalable ? FT_LOAD_NO_SCALE : FT_LOAD_COLOR) != 0) {
        return 0;
    }
    // An advance of 1024 units in an em of 2048 is 0.5. Emoji advances come in 64ths of a pixel,
    // hence the factor.
    const float fontSize = isScalable ? _face->units_per_EM : _face->size->metrics.x_ppem * kUnitsPerPixel;
    return static_cast<float>(_face->glyph->metrics.horiAdvance) / fontSize;
}

float Typeface::kerning(char32_t left, char32_t right) const {
    FT_Face face = _face.get();
    FT_Vector shift{};
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &shift);
    return FT_IS_SCALABLE(face) ? static_cast<float>(shift.x) / face->units_per_EM : 0;
}

float Typeface::baselineDrop() const {
    // The descender is negative: 1900 and -500 in an em of 2000 put the middle of the two 0.35
    // above the baseline.
    return FT_IS_SCALABLE(_face) ? static_cast<float>(_face->ascender + _face->descender) / 2 / _face->units_per_EM : 0;
}

GlyphPicture Typeface::paint(char32_t letter, const Brush& brush) {
    const unsigned glyph = FT_Get_Char_Index(_face.get(), letter);
    if (FT_IS_SCALABLE(_face)) {
        return _paintContour(glyph, brush);
    }
    return brush.strokeRadius > 0 ? GlyphPicture() : _paintEmoji(glyph, brush.fontSize);
}

GlyphPicture Typeface::_paintContour(unsigned glyph, const Brush& brush) {
    // Light hinting fits only heights to the pixels, so the letters keep the widths that they were measured with.
    FT_Glyph shape = nullptr;
    // With resolution 0 FreeType assumes 72 dpi, where a point is a pixel. Embedded bitmaps are
    // kept out because they have no contour to trace.
    if (FT_Set_Char_Size(_face.get(), 0, toUnits(brush.fontSize), 0, 0) != 0 ||
        FT_Load_Glyph(_face.get(), glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(_face->glyph, &shape) != 0) {
        return {};
    }
    if (brush.strokeRadius > 0) {
        traceContour(shape, brush.strokeRadius);
    }
    GlyphPicture picture;
    FT_Vector shift{toUnits(brush.shift), 0};
    // On success the bitmap takes the shape's place and the old one is freed; on failure the shape
    // remains. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, true) == 0) {
        const auto* painted = reinterpret_cast<FT_BitmapGlyph>(shape);
        picture = {imageOfCoverage(painted->bitmap), painted->left, painted->top};
    }
    FT_Done_Glyph(shape);
    return picture;
}

GlyphPicture Typeface::_paintEmoji(unsigned glyph, float fontSize) {
    const FT_GlyphSlot slot = _face->glyph;
    if (FT_Load_Glyph(_face.get(), glyph, FT_LOAD_COLOR) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) {
        return {};
    }
    const float scale = fontSize / _face->size->metrics.x_ppem;
    const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
    return {imageOfColors(slot->bitmap, scale), scaled(slot->bitmap_left), scaled(slot->bitmap_top), true};
}

} // namespace engine
