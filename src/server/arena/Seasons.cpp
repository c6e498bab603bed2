/*
 * Maps moments to numbered weeks and keeps the points of each week and machine in the scores
 * table. A Season holds just its table and number: the dates are computed from the number, while
 * points and claims go straight to the database on each call.
 */
#include "server/arena/Seasons.h"

namespace server {
namespace {

constexpr Seconds kWeek = 7 * kDay;
constexpr Seconds kFirstStart = -10 * kDay; // A Monday, early enough that no season has the number 0.

} // namespace

Season Season::at(const rules::Machine& table, Seconds moment) {
    // The division rounds toward zero, so the moment must not lie before kFirstStart. Moment 0 is
    // ten days after it, which gives 10 / 7 = 1, and season 1 starts on day -3.
    return {table, static_cast<int>((moment - kFirstStart) / kWeek)};
}

Seconds Season::start() const {
    return kFirstStart + number * kWeek;
}

Seconds Season::end() const {
    return start() + kWeek;
}

Award Season::awardFor(int rank) const {
    // Finds the first prize whose lastRank is not below the rank, so kPrizes must stay sorted by
    // lastRank. Rank 4 gets the prize that ends at rank 5: 50 total bets and 20 coins. The entry
    // with kLastRank catches the rest.
    const Prize& prize = *std::ranges::lower_bound(kPrizes, rank, {}, &Prize::lastRank);
    return {prize.totalBets * table.totalBet(), prize.coins};
}

// The first score makes the row and later ones add to it. A score of 0 also makes a row, which
// puts the player in the standings. The update keeps the rowid, on which the order of equal points
// rests.
void Season::score(Database& database, AccountId account, int points) const {
    database.run(
        "INSERT INTO scores (machine, season, account, points) VALUES (?, ?, ?, ?) "
        "ON CONFLICT DO UPDATE SET points = min(points + excluded.points, ?)",
        {table.id, number, account, points, kLargestAmount});
}

std::vector<Standing> Season::standings(Database& database) const {
    const auto rows =
        database.run("SELECT account, points FROM scores WHERE machine = ? AND season = ? ORDER BY points DESC, rowid",
                     {table.id, number});
    std::vector<Standing> standings;
    standings.reserve(rows.size());
    for (int rank = 0; const Database::Row& row : rows) {
        standings.push_back({++rank, row[0].number, row[1].asInt()});
    }
    return standings;
}

std::optional<Season> Season::lastUnclaimedBefore(Database& database, AccountId account) const {
    const auto last = static_cast<int>(database.number(
        "SELECT max(season) FROM scores WHERE machine = ? AND season < ? AND account = ? AND NOT is_claimed",
        {table.id, number, account}));
    return last != 0 ? std::optional(Season{table, last}) : std::nullopt;
}

void Season::markClaimed(Database& database, AccountId account) const {
    database.run("UPDATE scores SET is_claimed = 1 WHERE machine = ? AND season = ? AND account = ?",
                 {table.id, number, account});
}

} // namespace server
