#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/text/Typesetting.h"

namespace engine {

/// The letters of a .fnt file: parts of one picture, its page.
class BitmapFont final : public FontMetrics {
public:
    struct Glyph {
        Rect source; ///< In pixels from the page's top left.
        Rect area;   ///< In points from the pen.
        float advance = 0;
    };

    /// Reads the file on first use. One that is missing or corrupt is logged by name and has no letters and no page.
    [[nodiscard]] static const BitmapFont& fromFile(std::string_view file);

    [[nodiscard]] float lineHeight() const override { return _lineHeight; }
    [[nodiscard]] float advance(char32_t letter) const override { return glyph(letter).advance; }
    [[nodiscard]] float kerning(char32_t left, char32_t right) const override;

    [[nodiscard]] const std::string& page() const { return _page; }
    /// Empty for a letter that the font lacks.
    [[nodiscard]] Glyph glyph(char32_t letter) const;
    /// Logs the font as a bad resource when it lacks one of the letters.
    void reportMissing(std::u32string_view letters) const;

private:
    [[nodiscard]] bool _parse(std::string_view text);

    std::string _file;
    std::string _page;
    float _lineHeight = 0;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

} // namespace engine
