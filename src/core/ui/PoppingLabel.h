#pragma once

#include <functional>
#include <string_view>

#include "engine/text/Label.h"

namespace lumora {

inline constexpr const char* kAnnouncementFont = "bmfont-win-label-export.fnt";
inline constexpr const char* kAmountFont = "bmfont-win-num-export.fnt";

/// How a label makes its entrance and its exit.
enum class Pop {
    Quick,  ///< One swing in 0.3 s; fades out in 0.2 s.
    Bouncy, ///< One and a half swings in 0.7 s.
    Wobbly, ///< Two swings in 0.9 s.
};

/// Big lettering that springs up from nothing once it is on stage, stays for `hold`, removes itself, and then calls
/// `done`.
[[nodiscard]] engine::Label* makePoppingLabel(std::string_view text, std::string_view font, Pop pop,
                                              engine::Seconds hold, std::function<void()> done = {});

} // namespace lumora
