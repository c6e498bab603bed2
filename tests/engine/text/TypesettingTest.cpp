/*
 * Checks the layout of text as plain numbers, with no font file or renderer. Text is decoded into
 * printable letters, measured by a typewriter whose letters all have the same width, and placed by
 * typeset(). The results are read from the block's size, its shrink and the pens of its letters.
 * Because y points up, a pen lower than the one before it marks a new line.
 */
#include <gtest/gtest.h>

#include "engine/text/Typesetting.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

/// Letters 10 wide on lines 20 high; a V moves 3 closer to an A.
class Typewriter final : public FontMetrics {
public:
    float lineHeight() const override { return 20; }
    float advance(char32_t /*letter*/) const override { return 10; }
    float kerning(char32_t left, char32_t right) const override { return left == 'A' && right == 'V' ? -3 : 0; }
};

TextBlock set(std::string_view text, const TextFormat& format = {}) {
    return typeset(printableLetters(text), Typewriter(), format);
}

/// The letters, with a bar wherever a lower line starts.
std::string linesOf(const TextBlock& block) {
    std::u32string lines;
    for (std::size_t index = 0; index < block.letters.size(); ++index) {
        // Several line breaks in a row give one bar, since an empty line has no letter to show it.
        lines += index > 0 && block.letters[index].pen.y < block.letters[index - 1].pen.y ? U"|" : U"";
        lines += block.letters[index].code;
    }
    return encodeUtf8(lines);
}

TEST(Utf8, KeepsSoundTextAndMarksWhatIsMalformed) {
    const std::string sound = "aé中😀";
    EXPECT_EQ(decodeUtf8(sound, 9), U"aé中😀");
    EXPECT_EQ(encodeUtf8(decodeUtf8(sound, 9)), sound);
    // The limit counts letters and not bytes, so the third letter is kept whole although it takes
    // three bytes.
    EXPECT_EQ(decodeUtf8(sound, 3), U"aé中");

    // A stray tail, a cut letter, an overlong slash, a surrogate, a code beyond Unicode, and a byte that leads nothing.
    for (const std::string bad : {"\x80", "\xE4\xB8", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // However many bytes are malformed, they become one mark, and the z right after a cut
        // letter is not swallowed.
        EXPECT_EQ(decodeUtf8(bad + "z" + bad, 9), U"\uFFFDz\uFFFD") << testing::PrintToString(bad);
    }
}

TEST(Typesetting, MeasuresTheWidestLineWithItsKerning) {
    EXPECT_EQ(set("").size, Size(0, 20));
    // The three lines include the empty one, and the carriage return takes no width.
    EXPECT_EQ(set("ab\r\n\nabcd").size, Size(40, 60));
    // Only the pair AV is kerned, not VA: 30 - 3.
    EXPECT_EQ(set("AVA").size, Size(27, 20));
    // Kerning works between letters of one line only. VA gives 20 - 2, and the A above does not
    // pull at the V below.
    EXPECT_EQ(set("A\nVA", {.extraKerning = -2}).size, Size(18, 40));
    EXPECT_EQ(set("a\nb", {.lineHeight = 50}).size, Size(10, 100));
    // The joiner, the variation selector and the control character vanish; the tab stays, as wide
    // as one letter.
    EXPECT_EQ(set("a\u200D\uFE0F\x01\tb").size, Size(30, 20));
}

TEST(Typesetting, WrapsAtSpacesWhereItCanAndInsideWordsWhereItMust) {
    const std::pair<const char*, const char*> cases[] = {
        {"ab cd ef", "ab cd|ef"},      {"abc   def", "abc|def"}, {"abcde fg", "abcde|fg"},
        {"a bcdefghi", "a|bcdef|ghi"}, {"a\nb c", "a|b c"},      {"一二三四五六七", "一二三四五|六七"},
    };
    for (const auto& [text, lines] : cases) {
        // Five letters of 10 fit into 55. Spaces at a break are dropped, and a word too long for
        // any line starts on a new one before it is split.
        EXPECT_EQ(linesOf(set(text, {.box = Size(55, 200)})), lines);
    }
}

TEST(Typesetting, AlignsLinesInTheMiddleOfTheBox) {
    for (const auto& [align, left] : {std::pair(TextAlign::Left, 0), {TextAlign::Center, 40}, {TextAlign::Right, 80}}) {
        const TextBlock block = set("abc\nde", {.align = align, .box = Size(100, 100)});
        EXPECT_EQ(block.size, Size(100, 100));
        // Two lines of 20 leave 30 free above and below. The upper line spans 50 to 70, and the
        // pen stands at its middle.
        EXPECT_EQ(block.letters[0].pen.y, 60);
        EXPECT_EQ(block.letters[3].pen, Vec2(left, 40));
    }
}

TEST(Typesetting, ShrinksOnlyWhatDoesNotFit) {
    EXPECT_EQ(set("abcd", {.maxWidth = 40}).shrink, 1);

    const TextBlock wide = set("abcdefgh", {.maxWidth = 40});
    EXPECT_EQ(wide.size, Size(40, 20));
    // 80 shrinks by half to fit 40, so the eighth letter starts at 7 x 5.
    EXPECT_EQ(wide.letters.back().pen, Vec2(35, 10));

    // Wrapped anew at the smaller size, it needs two lines and not three.
    const TextBlock tall = set("abc def ghi", {.box = Size(60, 40)});
    EXPECT_EQ(linesOf(tall), "abc def|ghi");
    // Two lines need 60 / 70, about 0.86, for the seven letters of "abc def"; the three lines of
    // full size would need 40 / 60.
    EXPECT_GT(tall.shrink, 0.8f);
}

TEST(Typesetting, KeepsAnAbsurdTextInsideItsBox) {
    for (const char filler : {'x', '\n'}) {
        // One filler makes a single endless word, the other a million empty lines, so both width
        // and height are overrun.
        const TextBlock block = set("a" + std::string(1'000'000, filler), {.box = Size(100, 40)});
        ASSERT_FALSE(block.letters.empty());
        EXPECT_LE(block.letters.size(), kMaxLetters);
        for (const PlacedLetter& letter : block.letters) {
            ASSERT_TRUE(Rect(0, 0, 100, 40).contains(letter.pen));
        }
    }
}

} // namespace
