/*
 * Plays one spin and settles it with the account. `spinMachine` looks at the bonus the player
 * holds: with no spins left the spin may win a new one, otherwise it is a plain spin that uses up
 * or wakes the old one. The grid, win and XP come from `pay` in both cases. `costOf` and
 * `bookSpin` deal with the chips, and `costOf` needs the bonus as it stood before the spin.
 */
#include "server/slots/Spin.h"

#include <algorithm>

#include "rules/Bonuses.h"
#include "server/slots/Odds.h"

namespace server {
namespace {

constexpr int kBoostFactor = 2;

// As often as three scatters and three bonus symbols fall.
constexpr int kSurprisePerMille = 14;
constexpr int kSurpriseGamePerMille = 18;

constexpr Bonus kFreeSpins{BonusKind::FreeSpins, rules::kFreeSpinCount};
constexpr Bonus kDoubleXp{BonusKind::DoubleXp, rules::kDoubleXpSpinCount};
constexpr Bonus kDoubleWin{BonusKind::DoubleWin, rules::kDoubleWinSpinCount};
constexpr std::array kMiniGamePrizes{kFreeSpins, kDoubleXp, kDoubleWin};

bool showsBonusOf(const Grid& grid, int symbol) {
    std::ptrdiff_t count = 0;
    for (const auto& reel : grid) {
        count += std::ranges::count(reel, symbol);
    }
    return count >= rules::kSymbolsForBonus;
}

Spin pay(const rules::Machine& machine, const Grid& grid, const Bet& bet) {
    return {.grid = grid, .win = payGrid(machine, grid, bet.lineCount, bet.perLine), .xp = xpForSpin(bet.stake())};
}

Spin spinForBonus(const rules::Machine& machine, const Bet& bet, Random& random) {
    const Odds& odds = oddsOf(machine);
    // True in `perMille` of 1000 cases on average.
    const auto happens = [&random](int perMille) { return random.below(1000) < perMille; };

    Spin spin = pay(machine, drawGrid(machine, random), bet);
    // The first match wins, so a grid with enough of both symbols gives the mini-game and its
    // scatters count for nothing. Chance replaces the scatters only in a theme without them.
    if (odds.bonus > 0 && showsBonusOf(spin.grid, rules::kBonusId)) {
        spin.isMiniGame = true;
    } else if (odds.scatter > 0 ? showsBonusOf(spin.grid, rules::kScatterId) : happens(kSurprisePerMille)) {
        spin.bonus = kFreeSpins;
    } else if (happens(kSurprisePerMille)) {
        spin.bonus = kDoubleXp;
    } else if (happens(kSurprisePerMille)) {
        spin.bonus = kDoubleWin;
    } else {
        // Only a theme without a bonus symbol gets the mini-game by chance.
        spin.isMiniGame = odds.bonus == 0 && happens(kSurpriseGamePerMille);
    }
    if (spin.isMiniGame) {
        spin.bonus = random.oneOf(kMiniGamePrizes);
    }
    spin.bonus.stake = bet.stake();
    spin.isHit = spin.bonus.spins > 0;
    return spin;
}

} // namespace

int costOf(const Bet& bet, const Bonus& bonus) {
    // With a bonus won at a stake of 100, a bet of 150 costs 50 and a bet of 80 costs nothing.
    return bonus.runs(BonusKind::FreeSpins) ? std::max(0, bet.stake() - bonus.stake) : bet.stake();
}

Spin spinMachine(const rules::Machine& machine, const Bet& bet, const Bonus& bonus, Random& random) {
    if (bonus.spins == 0) {
        return spinForBonus(machine, bet, random);
    }
    Spin spin = spinPlainly(machine, bet, random);
    spin.win *= bonus.runs(BonusKind::DoubleWin) ? kBoostFactor : 1;
    spin.xp *= bonus.runs(BonusKind::DoubleXp) ? kBoostFactor : 1;
    spin.isHit = bonus.isResting;
    // A resting bonus is awarded again with its count intact, and `isResting` falls back to false.
    // That spin is neither free nor doubled, because `runs` is false for it.
    spin.bonus = {.kind = bonus.kind, .spins = bonus.isResting ? bonus.spins : bonus.spins - 1, .stake = bonus.stake};
    return spin;
}

Spin spinPlainly(const rules::Machine& machine, const Bet& bet, Random& random) {
    Grid grid{};
    // Redraws the whole grid until neither symbol is frequent enough to announce a bonus. One or
    // the other may still appear in smaller numbers.
    do {
        grid = drawGrid(machine, random);
    } while (showsBonusOf(grid, rules::kBonusId) || showsBonusOf(grid, rules::kScatterId));
    return pay(machine, grid, bet);
}

LevelUp bookSpin(Account& account, int cost, const Spin& spin) {
    account.chips -= cost;
    account.credit({.chips = spin.win});
    return gainXp(account, spin.xp);
}

} // namespace server
