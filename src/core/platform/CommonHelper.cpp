/*
 * Formats amounts and times for display, and encodes, splits, replaces and parses text. The
 * functions keep no state between calls and can be used in any order.
 */
#include "core/platform/CommonHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>

#include <fmt/core.h>

#include "engine/io/Files.h"

namespace lumora {

namespace {

struct CompactRange {
    long from;
    long unit;
    char suffix;
    int decimals; ///< Of an amount that is not a whole number of units.
};

// Ordered from the largest down, because the first range that fits is taken. Fewer decimals go
// with larger amounts, to keep the text short.
constexpr std::array kCompactRanges{
    CompactRange{1'000'000'000, 1'000'000'000, 'B', 3},
    CompactRange{100'000'000, 1'000'000, 'M', 1},
    CompactRange{10'000'000, 1'000'000, 'M', 2},
    CompactRange{1'000'000, 1'000'000, 'M', 3},
    CompactRange{100'000, 1'000, 'K', 1},
    CompactRange{10'000, 1'000, 'K', 2},
};

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.' || c == '~';
}

} // namespace

std::string CommonHelper::formatCurrency(long amount) {
    for (const CompactRange& range : kCompactRanges) {
        // 123456 matches the 100'000 range and gives 123.5K, and 2000000 gives 2M without
        // decimals. Amounts below 10000, negative ones included, match no range and are written in
        // full.
        if (amount >= range.from) {
            return fmt::format("{:.{}f}{}", static_cast<float>(amount) / static_cast<float>(range.unit),
                               amount % range.unit == 0 ? 0 : range.decimals, range.suffix);
        }
    }
    return std::to_string(amount);
}

std::string CommonHelper::formatCurrencyWithSeparator(long amount) {
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // Works from the right, so that an inserted comma does not shift the positions still to come:
    // 1234567 gets commas at 4 and then 1. For -123456 the loop stops at 1, which keeps a comma
    // from following the sign.
    for (auto position = std::ssize(text) - 3; position > firstDigit; position -= 3) {
        text.insert(position, 1, ',');
    }
    return text;
}

std::string CommonHelper::formatTimeLeft(std::int64_t seconds) {
    // Hours are not wrapped into days: 90000 seconds give 25:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

std::string CommonHelper::urlEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (isUnreserved(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else {
            // Where char is signed, bytes above 127 would be negative and spoil the division. As
            // unsigned, the two UTF-8 bytes of "é" become %C3%A9.
            const auto byte = static_cast<unsigned char>(c);
            encoded += {'%', ToHex(byte / 16), ToHex(byte % 16)};
        }
    }
    return encoded;
}

char CommonHelper::ToHex(unsigned char x) {
    return "0123456789ABCDEF"[x % 16];
}

std::vector<std::string> CommonHelper::split(std::string_view text, std::string_view delimiters, bool skipEmpty) {
    std::vector<std::string> pieces;
    // Running up to and including the size yields the empty piece after a final delimiter: "a,,b,"
    // gives "a", "", "b", "", or just "a" and "b" with skipEmpty. Empty text gives one empty piece
    // unless those are skipped.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(delimiters, start), text.size());
        if (end > start || !skipEmpty) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

void CommonHelper::string_replace(std::string& text, std::string_view from, std::string_view to) {
    // An empty pattern is found at every position, so the loop below would never end.
    if (from.empty()) {
        return;
    }
    // The search resumes behind the inserted text, so replacing "a" with "aa" does not match its
    // own result.
    for (auto found = text.find(from); found != std::string::npos; found = text.find(from, found + to.size())) {
        text.replace(found, from.size(), to);
    }
}

std::optional<int> CommonHelper::parseInt(std::string_view text) {
    int number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both checks are needed: "12a" parses without error but stops before the end.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

int CommonHelper::saturate(std::int64_t number) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still 64 bits wide, as narrowing first would lose the value: 3000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(number, Limits::min(), Limits::max()));
}

std::string CommonHelper::getAvatarFilePath() {
    return engine::files().writableDirectory() + "avatar";
}

} // namespace lumora
