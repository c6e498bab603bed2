#pragma once

#include <span>
#include <vector>

#include "slot/model/SlotPayTable.h"
#include "slot/model/SlotWin.h"

namespace lumora {

struct Symbol {
    int id;
    SlotSpriteType type;
};

/// What a machine shows: its reels from the left, each from the bottom row up.
using SymbolGrid = std::vector<std::vector<Symbol>>;

struct Run {
    static constexpr int kNoSymbol = -1;

    int symbolId = kNoSymbol; ///< Wilds alone have none, and so match no payout row.
    int length = 0;

    bool operator==(const Run&) const = default;
};

/// The run at the start of a line. Its first normal symbol names it, wilds extend it, and all else ends it.
[[nodiscard]] Run readRun(std::span<const Symbol> line);

struct LineReading {
    WonLines wonLines;
    int payout = 0;      ///< What the table pays for those lines.
    bool hasRun = false; ///< Some line starts with a run of two or more, whether that pays or not.
};

/// Reads the lines that the stake plays, and logs each one that wins.
[[nodiscard]] LineReading readLines(const SymbolGrid& grid, const SlotPayTable& table, Stake stake);

} // namespace lumora
