#pragma once

// The fonts of the machine. Their catalogue is read when it is first asked for, and each answer is remembered.

#include <string_view>

#include "engine/text/Typeface.h"

namespace engine {

inline constexpr std::string_view kDefaultFontFamily = "sans-serif";

/// The best match for the family; null only on a machine without fonts.
[[nodiscard]] Typeface* installedTypeface(std::string_view family);

/// The face most like the default family that has the letter, or null.
[[nodiscard]] Typeface* installedTypefaceWith(char32_t letter, bool isBold);

} // namespace engine
