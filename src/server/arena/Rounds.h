#pragma once

// What a round does to the accounts. Each player pays the table's total bet and gets the spin's win. Then each settles
// the difference between their win and the banker's with the banker, as far as the payer's chips reach.

#include <optional>

#include "server/World.h"
#include "server/arena/Seasons.h"
#include "server/slots/Spin.h"

namespace server {

inline constexpr int kSeatCount = 5;

/// Null when no arena machine has that id.
[[nodiscard]] const rules::Machine* findTable(int machineId);

/// The chips that a player must hold to sit down. They are not taken.
[[nodiscard]] int entryPrice(const rules::Machine& table);

/// The game does not spin with chips that only just cover the bet.
[[nodiscard]] bool canPlay(const Account& account, const rules::Machine& table);

struct TableSpin {
    Spin spin;
    LevelUp levelUp;
    Account account; ///< After the spin.
};

/// Nothing when the player cannot pay the bet.
[[nodiscard]] std::optional<TableSpin> playTableSpin(World& world, const Season& season, AccountId player);

struct Share {
    int seat;
    Account account;
    int win;
    int net = 0; ///< Chips won from the others, or lost to them.
};

/// Moves the chips between the shares' accounts; the nets sum to zero. The banker collects before paying out.
void settle(std::vector<Share>& shares, int bankerSeat);

void settleAndSave(Database& database, const Season& season, std::vector<Share>& shares, int bankerSeat);

} // namespace server
