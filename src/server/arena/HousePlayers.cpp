/*
 * Keeps a fixed set of house accounts, lends them to tables and lets them play rounds among
 * themselves. Both uses pick from housePlayers(), which looks the accounts up by name and creates
 * those that are missing. The rounds they play alone go through playTableSpin and settleAndSave,
 * so they change balances and season points.
 */
#include "server/arena/HousePlayers.h"

#include "server/arena/Rounds.h"
#include "server/store/Accounts.h"

namespace server {
namespace {

constexpr std::array kNames{"Ada", "Bruno", "Cleo", "Dex",  "Elsa", "Finn",
                            "Gia", "Hugo",  "Iris", "Juno", "Kit",  "Lola"};
constexpr int kLowestLevel = 4;
constexpr int kLevelSpread = 20;
constexpr int kEntryPricesPerRefill = 12;

constexpr int kOpeningRounds = 8;
constexpr Seconds kTimeBetweenRounds = 2 * kHour;

AccountId createHousePlayer(World& world, std::string_view name) {
    Account account = createAccount(world.database);
    account.name = std::string(kHousePrefix).append(name);
    account.level = kLowestLevel + world.random.below(kLevelSpread);
    account.credit({world.welcome.chips, world.welcome.coins});
    saveAccount(world.database, account);
    world.database.run("INSERT INTO house_players VALUES (?, ?)", {name, account.id});
    return account.id;
}

/// All are made at once, so that their ids, and with them their avatars, differ.
std::vector<AccountId> housePlayers(World& world) {
    std::vector<AccountId> ids;
    for (const std::string_view name : kNames) {
        const AccountId id = world.database.number("SELECT account FROM house_players WHERE name = ?", {name});
        // An id of 0 is taken to mean that the name has no account yet.
        ids.push_back(id != 0 ? id : createHousePlayer(world, name));
    }
    return ids;
}

void playHouseRound(World& world, const Season& season) {
    std::vector<AccountId> players;
    std::vector<Share> shares;
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Passing the players picked so far keeps anyone from sitting at two seats of the same
        // round.
        players.push_back(pickHousePlayer(world, season.table, players));
        if (const std::optional<TableSpin> played = playTableSpin(world, season, players.back())) {
            shares.push_back({seat, played->account, played->spin.win});
        }
    }
    // If the seat drawn as banker has no share because its player could not pay, settle() moves no
    // chips.
    settleAndSave(world.database, season, shares, world.random.below(kSeatCount));
}

} // namespace

AccountId pickHousePlayer(World& world, const rules::Machine& table, const std::vector<AccountId>& excepted) {
    std::vector<AccountId> free = housePlayers(world);
    // The excepted list may hold zeros for empty seats. An id of 0 is never removed, so these
    // cannot empty the list. Of the twelve house players at least seven remain when five seats are
    // excepted.
    std::erase_if(free, [&](AccountId id) { return id != 0 && std::ranges::count(excepted, id) > 0; });
    Account account = loadAccount(world.database, world.random.oneOf(free));
    // With a total bet of 100 the entry price is 500. A house player who holds 499 chips gets 12 *
    // 500 = 6,000 and goes on with 6,499.
    if (account.chips < entryPrice(table)) {
        account.credit({.chips = kEntryPricesPerRefill * entryPrice(table)});
        saveAccount(world.database, account);
    }
    return account.id;
}

void catchUpHouseRounds(World& world, const Season& season) {
    const Seconds age = std::min(world.seconds(), season.end()) - season.start();
    // The age stops growing at the season's end. Eight rounds are due at the very start and one
    // more after every two hours: five hours in, that makes 8 + 2 = 10, and after the whole week 8
    // + 84 = 92.
    const std::int64_t due = kOpeningRounds + age / kTimeBetweenRounds;
    const std::int64_t played = world.database.number(
        "SELECT played FROM house_rounds WHERE machine = ? AND season = ?", {season.table.id, season.number});
    for (std::int64_t round = played; round < due; ++round) {
        playHouseRound(world, season);
        // The count is stored after each round, so the next call begins with the first round not
        // yet recorded.
        world.database.run("REPLACE INTO house_rounds VALUES (?, ?, ?)", {season.table.id, season.number, round + 1});
    }
}

} // namespace server
