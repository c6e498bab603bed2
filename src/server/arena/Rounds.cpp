/*
 * Plays single spins at an arena table and moves chips between the seats once all wins are known.
 * playTableSpin books one spin, saves the account and scores the win. settle then works on the
 * account copies in the shares, and settleAndSave writes them back, so each copy must date from
 * after its spin or the save would undo newer changes.
 */
#include "server/arena/Rounds.h"

#include "server/store/Accounts.h"

namespace server {
namespace {

constexpr int kBetsToEnter = 5;

/// Does nothing unless the payee's spin won more.
void payDifference(Share& payer, Share& payee) {
    // The payer cannot fall below zero, nor can the payee pass kLargestAmount. With wins of 300
    // and 1,000 the difference is 700, but a payer who holds 450 pays just 450, and both nets move
    // by that.
    const int most = std::min(payer.account.chips, kLargestAmount - payee.account.chips);
    const int chips = std::clamp(payee.win - payer.win, 0, most);
    payer.account.chips -= chips;
    payer.net -= chips;
    payee.account.chips += chips;
    payee.net += chips;
}

} // namespace

const rules::Machine* findTable(int machineId) {
    const rules::Machine* machine = rules::findMachine(machineId);
    return machine != nullptr && machine->isArena ? machine : nullptr;
}

int entryPrice(const rules::Machine& table) {
    return kBetsToEnter * table.totalBet();
}

bool canPlay(const Account& account, const rules::Machine& table) {
    return account.chips > table.totalBet();
}

std::optional<TableSpin> playTableSpin(World& world, const Season& season, AccountId player) {
    const Bet bet{season.table.theme.lineCount, season.table.betPerLine};
    Account account = loadAccount(world.database, player);
    if (account.chips < bet.stake()) {
        return std::nullopt;
    }
    const Spin spin = spinPlainly(season.table, bet, world.random);
    const LevelUp levelUp = bookSpin(account, bet.stake(), spin);
    saveAccount(world.database, account);
    season.score(world.database, player, spin.win);
    return TableSpin{spin, levelUp, std::move(account)};
}

void settle(std::vector<Share>& shares, int bankerSeat) {
    const auto banker = std::ranges::find(shares, bankerSeat, &Share::seat);
    if (banker == shares.end()) {
        return;
    }
    // The banker's own share goes through both loops too, harmlessly, as its difference with
    // itself is 0.
    for (Share& share : shares) {
        payDifference(share, *banker);
    }
    // Winners are paid in the order of the shares. When the banker's chips run out, those further
    // back get less or nothing.
    for (Share& share : shares) {
        payDifference(*banker, share);
    }
}

void settleAndSave(Database& database, const Season& season, std::vector<Share>& shares, int bankerSeat) {
    settle(shares, bankerSeat);
    for (const Share& share : shares) {
        saveAccount(database, share.account);
        // The spin's own win was scored when it was played. This adds what came from the others,
        // and a loss counts as 0 so that points never fall.
        season.score(database, share.account.id, std::max(0, share.net));
    }
}

} // namespace server
