/*
 * Holds the symbol weights of each theme and finds those that belong to a machine. Weights are
 * relative to their theme's total, not to a fixed sum: the classic theme adds up to 1022, so its
 * first symbol fills about 16 % of cells.
 */
#include "server/slots/Odds.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::array kClassicWeights{160, 160, 160, 140, 120, 120};
constexpr std::array kSkyWeights{150, 150, 150, 130, 115, 115};
constexpr std::array kJungleWeights{110, 110, 110, 100, 90, 90, 80, 80};
constexpr std::array kGemWeights{100, 100, 100, 90, 90, 90, 75, 75, 75, 55};

// The lines of each return 87 % of the stake, which leaves ten more for the bonuses.
constexpr std::array kOdds{
    Odds{.theme = rules::kLuckyClassic, .normal = kClassicWeights, .wild = 126, .scatter = 36},
    Odds{.theme = rules::kSkyHigh, .normal = kSkyWeights, .wild = 133, .bonus = 39, .scatter = 36},
    Odds{.theme = rules::kWildJungle, .normal = kJungleWeights, .wild = 164, .bonus = 39, .scatter = 36},
    Odds{.theme = rules::kGemCascade, .normal = kGemWeights, .wild = 132},
};
// Symbol n is drawn by `normal[n - 1]` and paid by `pays[n - 1]`, so the two must be equally long.
static_assert(std::ranges::all_of(kOdds,
                                  [](const Odds& odds) { return odds.normal.size() == odds.theme.pays.size(); }));

} // namespace

const Odds& oddsOf(const rules::Machine& machine) {
    // The result is dereferenced unchecked: a theme needs its entry above before a machine uses
    // it.
    return *std::ranges::find(kOdds, machine.theme.prefix, [](const Odds& odds) { return odds.theme.prefix; });
}

} // namespace server
