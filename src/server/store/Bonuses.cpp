/*
 * Stores one bonus for each account and machine, including whether it rests.
 */
#include "server/store/Bonuses.h"

namespace server {

Bonus loadBonus(Database& database, AccountId account, int machineId) {
    const auto rows = database.run(
        "SELECT kind, spins, stake, is_resting FROM bonuses WHERE account = ? AND machine = ?", {account, machineId});
    if (rows.empty()) {
        // A default bonus has no spins left, so the next spin can win one.
        return {};
    }
    const Database::Row& row = rows.front();
    return {static_cast<BonusKind>(row[0].number), row[1].asInt(), row[2].asInt(), row[3].number != 0};
}

void saveBonus(Database& database, AccountId account, int machineId, const Bonus& bonus) {
    // No columns are named, so the values must follow the order of the table's own.
    database.run("REPLACE INTO bonuses VALUES (?, ?, ?, ?, ?, ?)",
                 {account, machineId, static_cast<int>(bonus.kind), bonus.spins, bonus.stake, bonus.isResting ? 1 : 0});
}

void restBonuses(Database& database, AccountId account) {
    // Touches every machine of the account. A bonus without spins is unaffected in play, as
    // `spinMachine` checks the count first.
    database.run("UPDATE bonuses SET is_resting = 1 WHERE account = ?", {account});
}

} // namespace server
