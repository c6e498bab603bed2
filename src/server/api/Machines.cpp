/*
 * Plays one spin of a machine outside the arena. playSpin() checks the machine, its lock, the bet
 * and the chips in turn; play() then draws the result, books it on the account and stores the
 * bonus that the spin leaves. The bonus loaded for this machine goes into the cost as well as the
 * draw.
 */
#include "server/api/Endpoints.h"
#include "server/store/Bonuses.h"
#include "server/text/Descriptions.h"

namespace server {
namespace {

bool isAllowed(const Bet& bet, const rules::Machine& machine) {
    return bet.lineCount >= 1 && bet.lineCount <= machine.theme.lineCount && bet.perLine >= rules::kMinimumBetPerLine &&
           bet.perLine <= rules::kMaximumBetPerLine;
}

Json describeHit(const Spin& spin) {
    // A spin holds one kind of bonus: five free spins give freeSpin 5 and 0 for the other two.
    const auto spinsOf = [&spin](BonusKind kind) { return spin.bonus.kind == kind ? spin.bonus.spins : 0; };
    return Json()
        .addBool("miniGame", spin.isMiniGame)
        .add("miniGameResult", spin.isMiniGame ? static_cast<int>(spin.bonus.kind) : 0)
        .add("freeSpin", spinsOf(BonusKind::FreeSpins))
        .add("doubleXp", spinsOf(BonusKind::DoubleXp))
        .add("doubleWin", spinsOf(BonusKind::DoubleWin));
}

Json play(World& world, Account& account, const rules::Machine& machine, const Bet& bet, const Bonus& bonus) {
    const Spin spin = spinMachine(machine, bet, bonus, world.random);
    // Comes before the reply is built, which reads the balances from the account.
    const LevelUp levelUp = bookSpin(account, costOf(bet, bonus), spin);
    saveBonus(world.database, account.id, machine.id, spin.bonus);

    Json detail = describeSpin(spin, levelUp, account).add("chip", account.chips).add("coin", account.coins);
    return spin.isHit ? detail.add("hitBonus", describeHit(spin)) : detail;
}

} // namespace

Reply playSpin(Request& request) {
    const rules::Machine* machine = rules::findMachine(request.form.number("machineId"));
    if (machine == nullptr || machine->isArena) {
        return kUnknownMachine;
    }
    if (!isUnlocked(machine->id, request.account)) {
        return kLockedMachine;
    }
    const Bet bet{request.form.number("lineCount"), request.form.number("bet")};
    if (!isAllowed(bet, *machine)) {
        return kBadBet;
    }
    // Loaded before the chips are compared, because the cost depends on it; play() charges by the
    // same bet and bonus.
    const Bonus bonus = loadBonus(request.world.database, request.account.id, machine->id);
    if (request.account.chips < costOf(bet, bonus)) {
        return kTooFewChips;
    }
    return play(request.world, request.account, *machine, bet, bonus);
}

} // namespace server
