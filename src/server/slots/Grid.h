#pragma once

#include <array>
#include <string>

#include "rules/Machines.h"
#include "server/Random.h"

namespace server {

/// The symbol ids on which a machine stops: reels from the left, each from its bottom row up.
using Grid = std::array<std::array<int, rules::kRowCount>, rules::kReelCount>;

/// Draws each cell on its own, by the weights of the machine's theme.
[[nodiscard]] Grid drawGrid(const rules::Machine& machine, Random& random);

/// The chips that the first `lineCount` lines pay.
[[nodiscard]] int payGrid(const rules::Machine& machine, const Grid& grid, int lineCount, int betPerLine);

/// As `showResult` has it: "1,2,3;4,4,4;51,5,6;2,2,2;53,1,1".
[[nodiscard]] std::string toText(const Grid& grid);

} // namespace server
