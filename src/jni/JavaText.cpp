/*
 * Converts strings between UTF-16 and UTF-8 by way of single code points. Reading takes one or two
 * units per letter until none is left, and writing appends one or two per letter. Both directions
 * share the surrogate constants, so each undoes the other's arithmetic.
 */
#include "jni/JavaText.h"

#include <span>
#include <vector>

#include "engine/text/Utf8.h"

namespace lumora {

using namespace engine;

namespace {

// A letter beyond the basic plane is a high and a low surrogate, which carry ten bits each.
constexpr char32_t kBeyondBasicPlane = 0x10000;
constexpr jchar kHigh = 0xD800;
constexpr jchar kLow = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr jchar kSurrogateMask = (1 << kSurrogateBits) - 1;

bool isSurrogate(jchar unit, jchar kind) {
    // Clears the ten payload bits and compares the rest: 0xD83D becomes 0xD800, a high surrogate.
    return (unit & ~kSurrogateMask) == kind;
}

char32_t takeLetter(std::span<const jchar>& units) {
    const jchar first = units.front();
    units = units.subspan(1);
    if (!isSurrogate(first, kHigh) || units.empty() || !isSurrogate(units.front(), kLow)) {
        // Only the first unit has been taken, so whatever follows a lone surrogate is still read
        // in its own right.
        return isSurrogate(first, kHigh) || isSurrogate(first, kLow) ? kReplacementLetter : first;
    }
    const jchar second = units.front();
    units = units.subspan(1);
    // For 0xD83D 0xDE00, 0x3D << 10 | 0x200 is 0xF600, and adding 0x10000 gives U+1F600.
    return kBeyondBasicPlane + ((first & kSurrogateMask) << kSurrogateBits | (second & kSurrogateMask));
}

void appendLetter(std::vector<jchar>& units, char32_t letter) {
    if (letter < kBeyondBasicPlane) {
        units.push_back(static_cast<jchar>(letter));
        return;
    }
    units.push_back(static_cast<jchar>(kHigh | (letter - kBeyondBasicPlane) >> kSurrogateBits));
    // The low ten bits need no subtraction, since those of 0x10000 are zero.
    units.push_back(static_cast<jchar>(kLow | (letter & kSurrogateMask)));
}

} // namespace

std::optional<std::string> fromJavaText(JNIEnv& env, jstring text) {
    if (!text) {
        return std::nullopt;
    }
    std::vector<jchar> units(env.GetStringLength(text));
    env.GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());
    std::u32string letters;
    for (std::span<const jchar> rest = units; !rest.empty();) {
        letters += takeLetter(rest);
    }
    return encodeUtf8(letters);
}

jstring toJavaText(JNIEnv& env, std::string_view utf8) {
    std::vector<jchar> units;
    for (const char32_t letter : decodeUtf8(utf8, utf8.size())) {
        appendLetter(units, letter);
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

} // namespace lumora
