#pragma once

#include <array>

#include "server/economy/Account.h"

namespace server {

inline constexpr int kHighestLevel = 99;

struct Unlock {
    int machineId;
    int level;
};

/// In order of level. A player who stays at the smallest stake reaches the last in about a quarter of an hour.
inline constexpr std::array kUnlocks{
    Unlock{1001, 1}, Unlock{2001, 1}, Unlock{1002, 3},  Unlock{2002, 5},
    Unlock{1003, 6}, Unlock{2003, 8}, Unlock{1004, 10},
};

/// What a rise in level brings; all zero when there was none.
struct LevelUp {
    Award award;
    int machineId = 0;
};

/// For a machine that does not exist yet, the highest level.
[[nodiscard]] int unlockLevel(int machineId);
[[nodiscard]] bool isUnlocked(int machineId, const Account& account);

[[nodiscard]] int xpForSpin(int stake);
[[nodiscard]] int xpToLeave(int level);
[[nodiscard]] LevelUp levelUpTo(int level);

/// Raises the level as far as the XP reaches, and credits the awards.
[[nodiscard]] LevelUp gainXp(Account& account, int xp);

} // namespace server
