#pragma once

#include <optional>

#include "rules/Machines.h"
#include "server/economy/Gifts.h"
#include "server/store/Database.h"

namespace server {

inline constexpr int kLastRank = 999'999'999;

struct Prize {
    int lastRank;
    int totalBets; ///< The chips, in total bets of the table.
    int coins;
};

inline constexpr std::array kPrizes{
    Prize{1, 200, 100}, Prize{2, 120, 60}, Prize{3, 80, 40},
    Prize{5, 50, 20},   Prize{10, 25, 10}, Prize{kLastRank, 10, 5},
};

struct Standing {
    int rank;
    AccountId account;
    int points;
};

/// One week at one arena machine, from Monday at midnight UTC. Every chip won there is a point; none is ever lost.
struct Season {
    const rules::Machine& table;
    int number;

    [[nodiscard]] static Season at(const rules::Machine& table, Seconds moment);

    [[nodiscard]] Seconds start() const;
    [[nodiscard]] Seconds end() const;
    [[nodiscard]] Award awardFor(int rank) const;

    void score(Database& database, AccountId account, int points) const;

    /// Best first. Of two with equal points, the one who played first leads.
    [[nodiscard]] std::vector<Standing> standings(Database& database) const;

    /// The latest earlier season whose award waits for this player.
    [[nodiscard]] std::optional<Season> lastUnclaimedBefore(Database& database, AccountId account) const;
    void markClaimed(Database& database, AccountId account) const;
};

} // namespace server
