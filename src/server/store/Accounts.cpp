/*
 * Moves accounts between the database and `Account` values. A loaded account is a copy, so changes
 * last only once `saveAccount` has written them. Failures are not reported here: they show as an
 * id of 0, or through the transaction around the calls.
 */
#include "server/store/Accounts.h"

#include "server/store/Secrets.h"

namespace server {

Account createAccount(Database& database) {
    // The other fields hold the defaults of `Account`, not those of the table. The id is 0 if the
    // insert failed.
    return {.id = database.number("INSERT INTO accounts DEFAULT VALUES RETURNING id")};
}

Account loadAccount(Database& database, AccountId id) {
    const auto rows = database.run(
        "SELECT name, level, xp, chips, coins, (SELECT count(*) FROM likes WHERE account = id), bonus_day, "
        "bonus_count, next_bonus_at, login_day, login_streak, offer_ends_at FROM accounts WHERE id = ?",
        {id});
    if (rows.empty()) {
        return {};
    }
    const Database::Row& row = rows.front();
    // Cells are read by position, so this order must follow the SELECT.
    return {.id = id,
            .name = row[0].text,
            .level = row[1].asInt(),
            .xp = row[2].asInt(),
            .chips = row[3].asInt(),
            .coins = row[4].asInt(),
            .likes = row[5].asInt(),
            .bonusDay = row[6].asInt(),
            .bonusCount = row[7].asInt(),
            .nextBonusAt = row[8].number,
            .loginDay = row[9].asInt(),
            .loginStreak = row[10].asInt(),
            .offerEndsAt = row[11].number};
}

std::optional<Account> accountOfToken(Database& database, std::string_view token) {
    const std::optional<AccountId> id = ownerOf(database, Secret::Token, token);
    // A known token whose account cannot be loaded still gives a value, with id 0.
    return id ? std::optional(loadAccount(database, *id)) : std::nullopt;
}

void saveAccount(Database& database, const Account& account) {
    // Likes are left out because they are counted from their own table on loading. The values
    // follow the order of the question marks, with the id last.
    database.run(
        "UPDATE accounts SET name = ?, level = ?, xp = ?, chips = ?, coins = ?, bonus_day = ?, bonus_count = ?, "
        "next_bonus_at = ?, login_day = ?, login_streak = ?, offer_ends_at = ? WHERE id = ?",
        {account.name, account.level, account.xp, account.chips, account.coins, account.bonusDay, account.bonusCount,
         account.nextBonusAt, account.loginDay, account.loginStreak, account.offerEndsAt, account.id});
}

} // namespace server
