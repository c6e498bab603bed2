/*
 * Gives size-free typefaces a size and finds another face for letters that the chosen one lacks.
 * Measuring goes through faceFor letter by letter, so one text can mix faces. Faces are only
 * borrowed, and without one the advances, kerning and baseline drop are 0.
 */
#include "engine/text/VectorFont.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/text/InstalledFonts.h"

namespace engine {
namespace {

constexpr float kLineHeightPerSize = 1.2f;
constexpr float kLargestSize = 500;

Typeface* loadTypeface(std::string_view file) {
    if (Typeface* face = Typeface::open(files().find(file))) {
        return face;
    }
    logBadResource(file, "missing, or not a font");
    return installedTypeface(kDefaultFontFamily);
}

} // namespace

VectorFont::VectorFont(Typeface* face, float size) : _face(face), _size(std::clamp(size, 1.0f, kLargestSize)) {}

VectorFont VectorFont::fromFile(std::string_view file, float size) {
    static std::map<std::string, Typeface*> loaded;
    const auto [entry, isNew] = loaded.try_emplace(std::string(file));
    if (isNew) {
        // Stored under the name even when the default font had to step in, so a bad file is
        // reported once.
        entry->second = loadTypeface(file);
    }
    return {entry->second, size};
}

VectorFont VectorFont::installed(std::string_view family, float size) {
    return {installedTypeface(family), size};
}

float VectorFont::lineHeight() const {
    return _size * kLineHeightPerSize;
}

float VectorFont::advance(char32_t letter) const {
    return _face ? faceFor(letter)->advance(letter) * _size : 0;
}

float VectorFont::kerning(char32_t left, char32_t right) const {
    Typeface* face = faceFor(left);
    // Glyph numbers mean nothing in another face, so letters of different faces get no kerning.
    return face && face == faceFor(right) ? face->kerning(left, right) * _size : 0;
}

float VectorFont::baselineDrop() const {
    return _face ? _face->baselineDrop() * _size : 0;
}

Typeface* VectorFont::faceFor(char32_t letter) const {
    if (!_face || _face->has(letter)) {
        return _face;
    }
    Typeface* other = installedTypefaceWith(letter, _face->isBold());
    // When no other font has the letter, the face's own missing glyph is used.
    return other ? other : _face;
}

} // namespace engine
