/*
 * Converts between UTF-8 and code points. Decoding eats the view from the front, at least one byte
 * a letter, so it comes to an end on any input. Both directions rely on kFirstLetter: the encoder
 * to choose a length, the decoder to reject a letter written longer than needed.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <cstdint>

namespace engine {
namespace {

// A letter is a lead byte and up to three tail bytes. The lead's high ones count the bytes.
constexpr int kMaxTails = 3;
constexpr int kTailBits = 6;
constexpr char32_t kTailMark = 0x80;
constexpr char32_t kTailMask = 0x3F;

/// By the number of tails: the first letter that needs so many.
constexpr std::array<char32_t, kMaxTails + 1> kFirstLetter{0, 0x80, 0x800, 0x10000};

bool isLetter(char32_t code) {
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !isSurrogate;
}

int highOnes(char byte) {
    return std::countl_one(static_cast<std::uint8_t>(byte));
}

char32_t takeLetter(std::string_view& utf8) {
    const int ones = highOnes(utf8.front());
    // Drops the length bits: 0xE2 has three high ones, so the mask 0x1F leaves 2.
    char32_t code = static_cast<std::uint8_t>(utf8.front()) & (0xFF >> ones);
    utf8.remove_prefix(1);
    if (ones == 0) {
        return code;
    }
    const int tails = ones - 1;
    if (tails == 0 || tails > kMaxTails) {
        return kReplacementLetter;
    }
    for (int tail = 0; tail < tails; ++tail) {
        // The byte that breaks a sequence is left in place, because it may begin the next letter.
        if (utf8.empty() || highOnes(utf8.front()) != 1) {
            return kReplacementLetter;
        }
        code = code << kTailBits | (static_cast<std::uint8_t>(utf8.front()) & kTailMask);
        utf8.remove_prefix(1);
    }
    return code >= kFirstLetter[tails] && isLetter(code) ? code : kReplacementLetter;
}

void appendLetter(std::string& utf8, char32_t letter) {
    int tails = kMaxTails;
    while (letter < kFirstLetter[tails]) {
        --tails;
    }
    // The cast below keeps the low byte: for two tails 0xFF80 >> 2 is 0x3FE0, so the mark is 0xE0
    // and 0x20AC becomes E2 82 AC.
    const char32_t leadMark = tails == 0 ? 0 : 0xFF80 >> tails;
    utf8 += static_cast<char>(leadMark | letter >> (tails * kTailBits));
    while (tails-- > 0) {
        utf8 += static_cast<char>(kTailMark | (letter >> (tails * kTailBits) & kTailMask));
    }
}

} // namespace

std::u32string decodeUtf8(std::string_view utf8, std::size_t limit) {
    std::u32string letters;
    while (!utf8.empty() && letters.size() < limit) {
        letters += takeLetter(utf8);
    }
    return letters;
}

std::string encodeUtf8(std::u32string_view letters) {
    std::string utf8;
    for (const char32_t letter : letters) {
        appendLetter(utf8, letter);
    }
    return utf8;
}

} // namespace engine
