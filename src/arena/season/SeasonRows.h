#pragma once

// The items of the season popup's two lists, each made from a designer file of its own.

#include <cstdint>

#include "core/model/Season.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

namespace lumora {

/// Shows days and hours while more than a day is left, and then hours and minutes, down to 00H:00M.
[[nodiscard]] engine::Widget* makeRuleHeader(std::int64_t secondsLeft);
[[nodiscard]] engine::Widget* makeRuleRow(const SeasonRank& rule);
[[nodiscard]] engine::Widget* makeRankRow(const SeasonRank& rank, bool isOwn);

/// Fills a part of the layout that is built like a ranking row, and starts the download of its avatar.
void fillRankRow(engine::Layout& layout, engine::Node& row, const SeasonRank& rank, bool isOwn);

} // namespace lumora
