/*
 * Turns a text into placed letters. LineBreaker records where each letter starts and ends on one
 * endless line, so that wrapping to another width only subtracts those positions. typeset uses it
 * to search for a shrink, break the lines and find their natural size, then walks down the lines
 * to place the pens. Wrapping works at full letter size: the room is divided by the shrink instead
 * of the letters being multiplied.
 */
#include "engine/text/Typesetting.h"

#include <algorithm>
#include <limits>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.95f;
// At 0.95 a step, the search ends after at most 45 steps, at about 0.099.
constexpr float kSmallestShrink = 0.1f;

/// Joiners, direction marks and variation selectors.
bool isInvisible(char32_t letter) {
    const auto within = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    return within(0x200B, 0x200F) || within(0x202A, 0x202E) || within(0x2060, 0x2069) || within(0xFE00, 0xFE0F) ||
           letter == 0xFEFF;
}

struct Line {
    std::size_t begin;
    std::size_t end;
};

/// Breaks a text into lines, asking the font about each letter only once.
class LineBreaker {
public:
    LineBreaker(std::u32string_view letters, const FontMetrics& font, float extraKerning) : _letters(letters) {
        float pen = 0;
        for (std::size_t index = 0; index < letters.size(); ++index) {
            const char32_t letter = letters[index];
            const bool isBreak = letter == '\n';
            if (!isBreak && index > 0 && letters[index - 1] != '\n') {
                pen += font.kerning(letters[index - 1], letter) + extraKerning;
            }
            // Kerning is added before the start, so it falls out of the offsets when the letter
            // begins a line. A break gets an entry too, which keeps the indices equal to the
            // text's.
            _starts.push_back(pen);
            pen += isBreak ? 0 : font.advance(letter);
            _ends.push_back(pen);
        }
    }

    [[nodiscard]] std::vector<Line> wrap(float room) const {
        std::vector<Line> lines;
        // The <= yields a last empty line for an empty text or after a final break: "a\n" gives
        // the ranges 0 to 1 and 2 to 2.
        for (std::size_t begin = 0; begin <= _letters.size();) {
            const std::size_t end = std::min(_letters.find('\n', begin), _letters.size());
            _wrapParagraph({begin, end}, room, lines);
            begin = end + 1;
        }
        return lines;
    }

    [[nodiscard]] float offset(Line line, std::size_t index) const { return _starts[index] - _starts[line.begin]; }

    [[nodiscard]] float width(Line line) const {
        // An empty line may begin past the last letter, so it must not look anything up. Negative
        // kerning could bring a width below 0.
        return line.begin == line.end ? 0 : std::max(_ends[line.end - 1] - _starts[line.begin], 0.0f);
    }

    [[nodiscard]] float widest(const std::vector<Line>& lines) const {
        float result = 0;
        for (const Line line : lines) {
            result = std::max(result, width(line));
        }
        return result;
    }

private:
    void _wrapParagraph(Line rest, float room, std::vector<Line>& lines) const {
        do {
            Line line{rest.begin, _breakPoint(rest, room)};
            const bool isWrapped = line.end < rest.end;
            // Spaces at a wrap are dropped from both lines, but those at the end of an unwrapped
            // line stay. With room for three equal letters, "ab cd" becomes 0 to 2 and 3 to 5.
            rest.begin = std::min(_letters.find_first_not_of(' ', line.end), rest.end);
            while (isWrapped && line.end > line.begin && _letters[line.end - 1] == ' ') {
                --line.end;
            }
            lines.push_back(line);
        } while (rest.begin < rest.end);
    }

    /// Takes at least one letter, however little room there is.
    [[nodiscard]] std::size_t _breakPoint(Line rest, float room) const {
        std::optional<std::size_t> lastSpace;
        for (std::size_t index = rest.begin + 1; index < rest.end; ++index) {
            // The space is noted before the width is tested, so one that itself overflows can
            // still end the line.
            if (_letters[index] == ' ') {
                lastSpace = index;
            }
            if (width({rest.begin, index + 1}) > room) {
                return lastSpace.value_or(index);
            }
        }
        return rest.end;
    }

    std::u32string_view _letters;
    // Of each letter, as if the whole text stood on one line.
    std::vector<float> _starts;
    std::vector<float> _ends;
};

float shareOfRoomAtLeft(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1;
}

/// Smaller letters wrap elsewhere, so the size that fits has to be searched for.
float shrinkIntoBox(const LineBreaker& breaker, Size box, float lineHeight) {
    const auto heightAt = [&](float shrink) {
        return static_cast<float>(breaker.wrap(box.width / shrink).size()) * lineHeight * shrink;
    };
    float shrink = 1;
    // Two lines, 40 high in a box 30 high, take six steps to about 0.735 and a height of 29.4, if
    // they stay two lines.
    while (heightAt(shrink) > box.height && shrink > kSmallestShrink) {
        shrink *= kShrinkStep;
    }
    return shrink;
}

} // namespace

std::u32string printableLetters(std::string_view utf8) {
    std::u32string letters = decodeUtf8(utf8, kMaxLetters);
    // Comes before the erasing, which would drop tabs as control codes, as it does the \r of a
    // \r\n.
    std::ranges::replace(letters, U'\t', U' ');
    std::erase_if(letters,
                  [](char32_t letter) { return letter != '\n' && (isControl(letter) || isInvisible(letter)); });
    return letters;
}

TextBlock typeset(std::u32string_view letters, const FontMetrics& font, const TextFormat& format) {
    const LineBreaker breaker(letters, font, format.extraKerning);
    const float lineHeight = format.lineHeight.value_or(font.lineHeight());

    TextBlock block;
    block.shrink = format.box ? shrinkIntoBox(breaker, *format.box, lineHeight) : 1;
    const std::vector<Line> lines = breaker.wrap(format.box ? format.box->width / block.shrink : kUnlimited);
    const Size natural(breaker.widest(lines), static_cast<float>(lines.size()) * lineHeight);

    // Keeping the height keeps a shrunk text on the same middle line as its neighbours, whatever its anchor.
    const float widthLimit = std::max(format.maxWidth.value_or(kUnlimited), 1.0f);
    block.size = format.box.value_or(Size(std::min(natural.width, widthLimit), natural.height));
    if (natural.width * block.shrink > widthLimit) {
        // The limit is at least 1, so the natural width is above 0 here.
        block.shrink = widthLimit / natural.width;
    }
    if (natural.height * block.shrink > block.size.height) {
        // Finishes what the search left when it stopped at its smallest shrink; the lines keep
        // their breaks.
        block.shrink = std::max(block.size.height, 0.0f) / natural.height;
    }

    // Here y grows upwards from the bottom: two lines of 20 in a height of 100 stand at 60 and 40,
    // evenly about the middle at 50.
    float middle = (block.size.height + (natural.height - lineHeight) * block.shrink) / 2;
    for (const Line line : lines) {
        const float left = (block.size.width - breaker.width(line) * block.shrink) * shareOfRoomAtLeft(format.align);
        for (std::size_t index = line.begin; index < line.end; ++index) {
            block.letters.push_back({letters[index], {left + breaker.offset(line, index) * block.shrink, middle}});
        }
        middle -= lineHeight * block.shrink;
    }
    return block;
}

} // namespace engine
