#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

namespace server {

using AccountId = std::int64_t;

/// The game reads every amount as a signed 32-bit number.
inline constexpr int kLargestAmount = std::numeric_limits<std::int32_t>::max();

struct Award {
    int chips = 0;
    int coins = 0;
};

struct Account {
    AccountId id = 0;
    std::string name;
    int level = 1;
    int xp = 0; ///< Earned within the level.
    int chips = 0;
    int coins = 0;
    int likes = 0;

    int bonusDay = 0;   ///< Of the last chip bonus.
    int bonusCount = 0; ///< Chip bonuses collected on that day.
    std::int64_t nextBonusAt = 0;

    int loginDay = 0;    ///< Of the last login award.
    int loginStreak = 0; ///< Which of the seven that award was.

    std::int64_t offerEndsAt = 0;

    /// What would pass the largest amount is lost.
    void credit(const Award& award) {
        chips += std::min(award.chips, kLargestAmount - chips);
        coins += std::min(award.coins, kLargestAmount - coins);
    }
};

} // namespace server
