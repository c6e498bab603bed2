/*
 * Draws the symbols on which a machine stops, works out what they pay, and writes them as text.
 * `drawGrid` fills the cells independently by the weights from `oddsOf`, and `payGrid` adds up the
 * multiples of the lines played before it applies the bet.
 */
#include "server/slots/Grid.h"

#include <numeric>

#include <fmt/format.h>

#include "server/slots/Odds.h"

namespace server {
namespace {

int drawSymbol(const Odds& odds, Random& random) {
    int roll = random.below(std::reduce(odds.normal.begin(), odds.normal.end(), odds.wild + odds.bonus + odds.scatter));
    // Takes each weight off the roll until it drops below zero. With the classic theme's total of
    // 1022, a roll of 900 is 40 after the normal symbols, and 40 is within the wild's 126. A
    // weight of 0 is never hit.
    const auto fallsWithin = [&roll](int weight) { return (roll -= weight) < 0; };
    for (int symbol = 1; symbol <= odds.theme.symbolCount(); ++symbol) {
        if (fallsWithin(odds.normal[symbol - 1])) {
            return symbol;
        }
    }
    if (fallsWithin(odds.wild)) {
        return rules::kWildId;
    }
    return fallsWithin(odds.bonus) ? rules::kBonusId : rules::kScatterId;
}

/// A run starts on the first reel. Wilds extend it and its first normal symbol names it; wilds alone pay nothing.
int lineMultiple(const rules::Theme& theme, const Grid& grid, const rules::PayLine& line) {
    // Stays 0 while the run holds nothing but wilds. Wild, 2, 2, wild, 5 becomes a run of symbol 2
    // with length 4.
    int runSymbol = 0;
    int length = 0;
    for (; length < rules::kReelCount; ++length) {
        const int symbol = grid[length][line.rows[length]];
        if (runSymbol == 0 && symbol <= theme.symbolCount()) {
            runSymbol = symbol;
        } else if (symbol != runSymbol && symbol != rules::kWildId) {
            break;
        }
    }
    const bool pays = runSymbol > 0 && length >= rules::kShortestPayingRun;
    // Each row of `pays` begins with the shortest run that pays, hence the offset.
    return pays ? theme.pays[runSymbol - 1][length - rules::kShortestPayingRun] : 0;
}

} // namespace

Grid drawGrid(const rules::Machine& machine, Random& random) {
    const Odds& odds = oddsOf(machine);
    Grid grid{};
    for (auto& reel : grid) {
        for (int& cell : reel) {
            cell = drawSymbol(odds, random);
        }
    }
    return grid;
}

int payGrid(const rules::Machine& machine, const Grid& grid, int lineCount, int betPerLine) {
    int multiple = 0;
    // `lineCount` may not exceed the number of pay lines, which `first` requires.
    for (const rules::PayLine& line : std::span(rules::kPayLines).first(lineCount)) {
        multiple += lineMultiple(machine.theme, grid, line);
    }
    return multiple * betPerLine;
}

std::string toText(const Grid& grid) {
    std::string text;
    for (const auto& reel : grid) {
        text += fmt::format("{}{}", text.empty() ? "" : ";", fmt::join(reel, ","));
    }
    return text;
}

} // namespace server
