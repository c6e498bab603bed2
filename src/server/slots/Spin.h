#pragma once

// One spin of a single-player machine with its bonuses. Three scatters give free spins and three bonus symbols the
// mini-game; the two boosts, and whatever a theme has no symbol for, come by surprise. One bonus runs at a time, as the
// SPIN button has room for one counter.

#include "server/economy/Levels.h"
#include "server/slots/Grid.h"

namespace server {

/// Numbered as in `miniGameResult`.
enum class BonusKind { FreeSpins = 1, DoubleXp = 2, DoubleWin = 3 };

struct Bonus {
    BonusKind kind = BonusKind::FreeSpins;
    int spins = 0; ///< That are left.
    int stake = 0; ///< Of the spin that won it. A free spin is free up to this much.

    /// The game forgets its counters when a machine is left. A bonus that it has forgotten rests until the next spin
    /// at that machine awards it again.
    bool isResting = false;

    [[nodiscard]] bool runs(BonusKind asked) const { return spins > 0 && !isResting && kind == asked; }
};

struct Bet {
    int lineCount;
    int perLine;

    [[nodiscard]] int stake() const { return lineCount * perLine; }
};

struct Spin {
    Grid grid;
    int win = 0;
    int xp = 0;
    Bonus bonus;        ///< As it stands after the spin.
    bool isHit = false; ///< The spin awards `bonus`.
    bool isMiniGame = false;
};

[[nodiscard]] int costOf(const Bet& bet, const Bonus& bonus);

[[nodiscard]] Spin spinMachine(const rules::Machine& machine, const Bet& bet, const Bonus& bonus, Random& random);

/// A spin that awards no bonus, and so never shows the symbols of one.
[[nodiscard]] Spin spinPlainly(const rules::Machine& machine, const Bet& bet, Random& random);

/// Takes the cost from an account that holds it, and gives the win, the XP and what a rise in level brings.
[[nodiscard]] LevelUp bookSpin(Account& account, int cost, const Spin& spin);

} // namespace server
