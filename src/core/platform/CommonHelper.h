#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lumora {

class CommonHelper {
public:
    CommonHelper() = delete;

    /// Compact: 9999, 12K, 12.35K, 2.500M, 2B.
    [[nodiscard]] static std::string formatCurrency(long amount);
    /// Grouped: 1,234,567.
    [[nodiscard]] static std::string formatCurrencyWithSeparator(long amount);
    /// As a countdown shows it: 01:02:05.
    [[nodiscard]] static std::string formatTimeLeft(std::int64_t seconds);

    [[nodiscard]] static std::string urlEncode(std::string_view text);
    [[nodiscard]] static char ToHex(unsigned char x);

    /// At every character of `delimiters`.
    [[nodiscard]] static std::vector<std::string> split(std::string_view text, std::string_view delimiters,
                                                        bool skipEmpty);
    static void string_replace(std::string& text, std::string_view from, std::string_view to);
    /// Nothing unless the whole text is a decimal number that fits.
    [[nodiscard]] static std::optional<int> parseInt(std::string_view text);
    /// The nearest amount that 32 bits hold, for arithmetic on numbers that a server chose.
    [[nodiscard]] static int saturate(std::int64_t number);

    /// Where the signed-in player's picture is cached.
    [[nodiscard]] static std::string getAvatarFilePath();
};

} // namespace lumora
