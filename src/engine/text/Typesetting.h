#pragma once

// Where the letters of a text stand. All of it is in design points and knows nothing of the screen, so a label
// measures the same in any window.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

/// What typesetting needs to know of a font.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;

    [[nodiscard]] virtual float lineHeight() const = 0;
    [[nodiscard]] virtual float advance(char32_t letter) const = 0;
    [[nodiscard]] virtual float kerning(char32_t left, char32_t right) const = 0;
};

struct TextFormat {
    TextAlign align = TextAlign::Center;
    std::optional<Size> box;
    std::optional<float> maxWidth;
    std::optional<float> lineHeight;
    float extraKerning = 0;
};

struct PlacedLetter {
    char32_t code;
    Vec2 pen; ///< Where its advance starts, half-way up its line.
};

struct TextBlock {
    std::vector<PlacedLetter> letters;
    Size size;
    float shrink = 1; ///< Below 1 when the letters are drawn smaller to fit. Pens and size are shrunk already.
};

/// More than fits on any screen. The rest of a longer text is not shown, which bounds the work that it can cause.
inline constexpr std::size_t kMaxLetters = 1000;

/// The letters that take room, and the line breaks.
[[nodiscard]] std::u32string printableLetters(std::string_view utf8);

[[nodiscard]] TextBlock typeset(std::u32string_view letters, const FontMetrics& font, const TextFormat& format);

} // namespace engine
