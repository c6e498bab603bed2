/*
 * Reads the bonus part of a reply into at most one award with its number of spins.
 */
#include "games/bonus/BonusHit.h"

#include <array>

namespace lumora {

namespace {

struct SpinCount {
    BonusAward award;
    const char* member;
};

// Without a mini-game, the first of these that brings any spins is the award.
constexpr std::array kSpinCounts{
    SpinCount{BonusAward::DoubleXp, "doubleXp"},
    SpinCount{BonusAward::DoubleWin, "doubleWin"},
    SpinCount{BonusAward::FreeSpin, "freeSpin"},
};

} // namespace

std::optional<BonusHit> BonusHit::read(const Json& hitBonus) {
    if (!hitBonus["miniGame"].exists()) {
        return std::nullopt;
    }
    const bool isMiniGame = hitBonus["miniGame"].isTrue();
    const auto boxed = static_cast<BonusAward>(hitBonus["miniGameResult"].asInt());
    for (const auto& [award, member] : kSpinCounts) {
        // With a mini-game whose result is 3, doubleXp 5 and doubleWin 2, DoubleXp is passed over
        // because it is coded 2, and the award is DoubleWin with 2 spins.
        if (const int spins = hitBonus[member].asInt(); spins > 0 && (!isMiniGame || award == boxed)) {
            return BonusHit{isMiniGame, award, spins};
        }
    }
    return BonusHit{.isMiniGame = isMiniGame};
}

} // namespace lumora
