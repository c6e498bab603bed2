/*
 * Reads a font description line by line into glyphs and kernings, and keeps every font it was
 * asked for until the program ends. Sizes are divided by the file's density as they are read, so
 * all but a glyph's source rectangle is in points. That makes order matter: the "common" line has
 * to precede the "char" and "kerning" lines that use its values. A font that fails to parse is
 * emptied but stays remembered, so it is neither read nor logged again.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>
#include <charconv>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// One line of the file: a kind, then key=value pairs.
class Record {
public:
    explicit Record(std::string_view line) : _line(line) {}

    [[nodiscard]] std::string_view kind() const { return _line.substr(0, _line.find(' ')); }

    /// Zero when it is missing or absurd.
    [[nodiscard]] float number(std::string_view key) const {
        constexpr float kLargest = 0x10FFFF;
        const std::string_view value = _after(key);
        float result = 0;
        // Parsing stops at the first character that is not part of a number, so the rest of the
        // line does no harm; without a number the result stays 0.
        std::from_chars(value.begin(), value.end(), result);
        // NaN fails both comparisons and becomes 0 as well.
        return result >= -kLargest && result <= kLargest ? result : 0;
    }

    [[nodiscard]] char32_t letter(std::string_view key) const {
        // Converting a negative float to an unsigned type is undefined, hence the clamp.
        return static_cast<char32_t>(std::max(number(key), 0.0f));
    }

    [[nodiscard]] std::string_view quoted(std::string_view key) const {
        const std::string_view value = _after(key);
        // For "a.png" in quotes the closing quote is at 6, so 5 characters are taken; without a
        // closing quote, all the rest is.
        return value.starts_with('"') ? value.substr(1, value.find('"', 1) - 1) : std::string_view();
    }

private:
    [[nodiscard]] std::string_view _after(std::string_view key) const {
        // The blank in front keeps a key from matching the end of a longer one, as "offset" would
        // in "xoffset".
        const std::string mark = fmt::format(" {}=", key);
        const std::size_t start = _line.find(mark);
        return _line.substr(start == std::string_view::npos ? _line.size() : start + mark.size());
    }

    std::string_view _line;
};

BitmapFont::Glyph readGlyph(const Record& record, float density, float lineHeight) {
    const Rect source(record.number("x"), record.number("y"), record.number("width"), record.number("height"));
    const Size size(source.size.width / density, source.size.height / density);
    // The file measures down from the top of the line, the area up from its middle. With line
    // height 40, offset 6 and glyph height 20, the top is 14 and the bottom -6.
    const float top = lineHeight / 2 - record.number("yoffset") / density;
    return {
        source, {{record.number("xoffset") / density, top - size.height}, size}, record.number("xadvance") / density};
}

} // namespace

const BitmapFont& BitmapFont::fromFile(std::string_view file) {
    // Map entries do not move when others are added, so the references handed out stay valid.
    static std::map<std::string, BitmapFont> loaded;
    const auto [entry, isNew] = loaded.try_emplace(std::string(file));
    BitmapFont& font = entry->second;
    if (isNew) {
        // Set before parsing, which looks for the page beside this file.
        font._file = file;
        if (const auto text = files().readResource(file); text && !font._parse(*text)) {
            logBadResource(file, "not a bitmap font");
            font = {};
        }
    }
    return font;
}

bool BitmapFont::_parse(std::string_view text) {
    float density = 1;
    while (!text.empty()) {
        // Counts the line break in: "ab\ncd" gives 3, then 2, as the failed search is capped at
        // the end of the text.
        const std::size_t length = std::min(text.find('\n'), text.size() - 1) + 1;
        const Record record(text.substr(0, length));
        text.remove_prefix(length);
        if (record.kind() == "common") {
            density = std::max(record.number("density"), 1.0f);
            _lineHeight = record.number("lineHeight") / density;
        } else if (record.kind() == "page") {
            _page = files().nameBeside(record.quoted("file"), _file);
        } else if (record.kind() == "char") {
            _glyphs[record.letter("id")] = readGlyph(record, density, _lineHeight);
        } else if (record.kind() == "kerning") {
            _kernings[{record.letter("first"), record.letter("second")}] = record.number("amount") / density;
        }
    }
    return _lineHeight > 0 && !_page.empty() && !_glyphs.empty();
}

float BitmapFont::kerning(char32_t left, char32_t right) const {
    const auto found = _kernings.find({left, right});
    return found == _kernings.end() ? 0 : found->second;
}

BitmapFont::Glyph BitmapFont::glyph(char32_t letter) const {
    const auto found = _glyphs.find(letter);
    return found == _glyphs.end() ? Glyph() : found->second;
}

void BitmapFont::reportMissing(std::u32string_view letters) const {
    const auto missing =
        std::ranges::find_if(letters, [this](char32_t letter) { return letter != '\n' && !_glyphs.contains(letter); });
    // Names only the first missing letter, and keeps quiet for a font without any, where every
    // letter would be missing.
    if (missing != letters.end() && !_glyphs.empty()) {
        logBadResource(_file, fmt::format("no letter U+{:04X}", static_cast<unsigned>(*missing)));
    }
}

} // namespace engine
