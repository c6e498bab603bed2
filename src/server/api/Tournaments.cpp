/*
 * Shows the arena's tables, prizes and rankings and pays out season awards. Standings are read
 * through standingsOf(), which first lets the house players' rounds catch up, so rankings and
 * awards rest on the same results. The current season comes from the table and the clock, and the
 * search for an unclaimed one starts there. Paying an award ranks the player, marks the season as
 * claimed and credits the account.
 */
#include <fmt/core.h>

#include "server/api/Endpoints.h"
#include "server/arena/HousePlayers.h"
#include "server/arena/Rounds.h"
#include "server/arena/Seasons.h"
#include "server/store/Accounts.h"
#include "server/text/Descriptions.h"

namespace server {
namespace {

constexpr int kListedRanks = 20;

Season currentSeason(const World& world, const rules::Machine& table) {
    return Season::at(table, world.seconds());
}

std::vector<Standing> standingsOf(World& world, const Season& season) {
    // Must come first, or the standings would lack the house rounds still to be caught up.
    catchUpHouseRounds(world, season);
    return season.standings(world.database);
}

/// 0 for a player who did not take part.
int rankIn(const Season& season, const Request& request) {
    const std::vector<Standing> standings = standingsOf(request.world, season);
    const auto own = std::ranges::find(standings, request.account.id, &Standing::account);
    return own != standings.end() ? own->rank : 0;
}

std::optional<Season> unclaimedSeason(const Request& request, const rules::Machine& table) {
    return currentSeason(request.world, table).lastUnclaimedBefore(request.world.database, request.account.id);
}

Json describeTable(const Request& request, const rules::Machine& table) {
    const std::optional<Season> unclaimed = unclaimedSeason(request, table);
    return describeMachine(table.id, request.account)
        .add("entryPrice", entryPrice(table))
        .add("currentLeagueRanking", rankIn(currentSeason(request.world, table), request))
        .add("lastLeagueRanking", unclaimed ? rankIn(*unclaimed, request) : 0)
        .add("lastLeagueAwardId", unclaimed ? unclaimed->number : 0)
        .add("lastLeagueAwardName", unclaimed ? "Season award" : "");
}

std::string rankRange(int first, int last) {
    // A range that ends in kLastRank is open: from 21 it reads 21+. Otherwise 4 to 10 reads 4-10,
    // and 1 to 1 reads 1.
    if (last == kLastRank) {
        return fmt::format("{}+", first);
    }
    return first == last ? std::to_string(first) : fmt::format("{}-{}", first, last);
}

Json describeAward(const Award& award) {
    return Json().add("chip", award.chips).add("coin", award.coins);
}

} // namespace

Reply listTables(Request& request) {
    std::vector<Json> tables;
    for (const rules::Machine& machine : rules::kMachines) {
        if (machine.isArena) {
            tables.push_back(describeTable(request, machine));
        }
    }
    return Json().add("list", tables);
}

Reply describeSeason(Request& request) {
    const rules::Machine* table = findTable(request.form.number("machineId"));
    if (table == nullptr) {
        return kUnknownMachine;
    }
    const Season season = currentSeason(request.world, *table);
    std::vector<Json> awards;
    // Each prize starts where the one before ended, so kPrizes must be in rising order of
    // lastRank. Last ranks 1 and 3 give the ranges 1 and 2-3, and the next starts at 4. The award
    // of the first rank stands for its whole range.
    for (int firstRank = 1; const Prize& prize : kPrizes) {
        awards.push_back(
            describeAward(season.awardFor(firstRank)).add("ranking", rankRange(firstRank, prize.lastRank)));
        firstRank = prize.lastRank + 1;
    }
    return Json().add("endTime", season.end()).add("awardList", awards);
}

Reply listRanking(Request& request) {
    const rules::Machine* table = findTable(request.form.number("machineId"));
    if (table == nullptr) {
        return kUnknownMachine;
    }
    std::vector<Json> rows;
    for (const Standing& standing : standingsOf(request.world, currentSeason(request.world, *table))) {
        // The caller's own row is kept whatever its rank, so a player ranked 35 sees it besides
        // the top 20.
        if (standing.rank <= kListedRanks || standing.account == request.account.id) {
            rows.push_back(describePlayer(loadAccount(request.world.database, standing.account), request.baseUrl)
                               .add("ranking", standing.rank)
                               .add("winChip", standing.points));
        }
    }
    return Json().add("list", rows);
}

Reply giveSeasonAward(Request& request) {
    const rules::Machine* table = findTable(request.form.number("machineId"));
    // An unknown table leaves the season empty and ends in the same refusal as having nothing to
    // claim.
    const std::optional<Season> season = table != nullptr ? unclaimedSeason(request, *table) : std::nullopt;
    if (!season) {
        return kNothingToCollect;
    }
    const int rank = rankIn(*season, request);
    const Award award = season->awardFor(rank);
    // Mark and credit are stored in one transaction, so neither stands without the other.
    season->markClaimed(request.world.database, request.account.id);
    request.account.credit(award);
    return describeAward(award).add("ranking", rank);
}

} // namespace server
