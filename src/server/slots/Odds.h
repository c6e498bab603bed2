#pragma once

#include <span>

#include "rules/Machines.h"

namespace server {

/// How often each symbol fills a cell. The wild's weight is the one to tune: a step moves the return by about 0.9 %.
struct Odds {
    const rules::Theme& theme;
    std::span<const int> normal; ///< From symbol 1.
    int wild;

    // 0 where the theme has no picture of its own for the symbol, which would then pass for a wild that fails to pay.
    int bonus = 0;
    int scatter = 0;
};

[[nodiscard]] const Odds& oddsOf(const rules::Machine& machine);

} // namespace server
