/*
 * Turns spins into experience and experience into levels, awards and newly opened machines.
 * `gainXp` drives the rest: `xpToLeave` prices each level, `levelUpTo` tells what reaching it
 * brings, and the sum is credited to the account once at the end. XP counts from the start of the
 * current level, not from the start of play.
 */
#include "server/economy/Levels.h"

#include <cmath>

#include "rules/Machines.h"

namespace server {
namespace {

constexpr int kLeastXpPerSpin = 8;
constexpr int kAwardChipsPerLevel = 500;
constexpr int kLeastAwardCoins = 4;

} // namespace

int unlockLevel(int machineId) {
    const auto unlock = std::ranges::find(kUnlocks, machineId, &Unlock::machineId);
    return unlock != kUnlocks.end() ? unlock->level : kHighestLevel;
}

bool isUnlocked(int machineId, const Account& account) {
    return rules::findMachine(machineId) != nullptr && account.level >= unlockLevel(machineId);
}

// A stake of 100 gives 8 + 10 / 2 = 13 XP.
int xpForSpin(int stake) {
    // A higher stake is worth more, but not so much that a few large bets skip the early levels.
    return kLeastXpPerSpin + static_cast<int>(std::sqrt(stake) / 2);
}

int xpToLeave(int level) {
    return 50 * level + 4 * level * level;
}

LevelUp levelUpTo(int level) {
    const auto unlock = std::ranges::find(kUnlocks, level, &Unlock::level);
    return {.award = {kAwardChipsPerLevel * level, kLeastAwardCoins + level / 2},
            .machineId = unlock != kUnlocks.end() ? unlock->machineId : 0};
}

LevelUp gainXp(Account& account, int xp) {
    LevelUp total;
    account.xp += xp;
    // One gain may cross several levels. At level 1 with 60 XP, 54 are spent and level 2 begins
    // with 6, short of the 116 it asks.
    while (account.level < kHighestLevel && account.xp >= xpToLeave(account.level)) {
        account.xp -= xpToLeave(account.level);
        const LevelUp step = levelUpTo(++account.level);
        total.award.chips += step.award.chips;
        total.award.coins += step.award.coins;
        total.machineId = step.machineId != 0 ? step.machineId : total.machineId;
    }
    // Matters only at the highest level, where the loop no longer spends XP: it stops at a full
    // bar.
    account.xp = std::min(account.xp, xpToLeave(account.level));
    account.credit(total.award);
    return total;
}

} // namespace server
