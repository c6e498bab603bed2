#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementLetter = 0xFFFD;

/// The first `limit` letters at most. Each malformed sequence becomes one kReplacementLetter.
[[nodiscard]] std::u32string decodeUtf8(std::string_view utf8, std::size_t limit);

[[nodiscard]] std::string encodeUtf8(std::u32string_view letters);

/// Whether it is one of the codes that steer a terminal, the line break among them.
[[nodiscard]] constexpr bool isControl(char32_t letter) {
    return letter < 0x20 || (letter >= 0x7F && letter < 0xA0);
}

} // namespace engine
