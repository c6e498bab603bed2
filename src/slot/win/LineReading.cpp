/*
 * Works out what a grid of symbols wins. For each line in play, readLines collects the symbols
 * along it, readRun measures the run at its start, and findPayout looks that run up in the pay
 * table. Nothing is kept between calls: the result gathers in the LineReading that is returned.
 */
#include "slot/win/LineReading.h"

#include <algorithm>

#include "core/platform/CommonHelper.h"
#include "engine/base/Log.h"

namespace lumora {
namespace {

constexpr int kShortestRun = 2;

/// None for a line that does not cross every reel.
std::vector<Symbol> symbolsAlong(const SlotPayLine& line, const SymbolGrid& grid) {
    std::vector<Symbol> symbols;
    // The empty result reads as a run of length 0, which readLines skips.
    if (line.getRoutePointCount() >= std::ssize(grid)) {
        std::ranges::transform(grid, line.getRoutes(), std::back_inserter(symbols),
                               [](const std::vector<Symbol>& reel, int row) { return reel[row]; });
    }
    return symbols;
}

const SlotPayout* findPayout(const RefList<SlotPayout>& rows, Run run) {
    // Symbol and length must both match: a run of five doesn't fall back on the row for four.
    const auto found = std::ranges::find(rows, run, [](const SlotPayout* row) {
        return Run{row->getSlotSpriteId(), row->getCount()};
    });
    return found == rows.end() ? nullptr : found->get();
}

void addWin(LineReading& reading, int lineId, Run run, int multiple, int betPerLine) {
    // Multiplied in 64 bits, as 50,000 x 100,000 is already too much for an int.
    const int chips = CommonHelper::saturate(std::int64_t{multiple} * betPerLine);
    reading.payout = CommonHelper::saturate(std::int64_t{reading.payout} + chips);
    reading.wonLines.emplace(lineId, run.length);
    engine::debugLog("Win - line%d - [%d] x %d x %d = %d x %d = %d", lineId, run.symbolId, run.length, betPerLine,
                     multiple, betPerLine, chips);
}

} // namespace

Run readRun(std::span<const Symbol> line) {
    Run run;
    // Wild, 7, wild, 7, 3 gives symbol 7 with length 4: the leading wild counts before the run has
    // a name.
    for (const auto& [id, type] : line) {
        if (type == SlotSpriteType::Normal && run.symbolId == Run::kNoSymbol) {
            run.symbolId = id;
        } else if (type != SlotSpriteType::Wild && id != run.symbolId) {
            break;
        }
        ++run.length;
    }
    return run;
}

LineReading readLines(const SymbolGrid& grid, const SlotPayTable& table, Stake stake) {
    const RefList<SlotPayLine> lines = table.getPayLines();
    const RefList<SlotPayout> payouts = table.getPayout();
    LineReading reading;
    for (int index = 0; index < stake.payLineCount && index < std::ssize(lines); ++index) {
        const SlotPayLine* line = lines[index];
        const Run run = readRun(symbolsAlong(*line, grid));
        if (run.length < kShortestRun) {
            continue;
        }
        reading.hasRun = true;
        if (const SlotPayout* row = findPayout(payouts, run)) {
            addWin(reading, line->getId(), run, row->getPayout(), stake.betPerLine);
        }
    }
    return reading;
}

} // namespace lumora
