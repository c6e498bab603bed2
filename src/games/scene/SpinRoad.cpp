/*
 * Takes a spin from its start to its last stop. The start callback checks the funds, locks the
 * console, sends the request and charges the bet. The reply updates the account and tells the
 * machine where to stop. The stops add up the win, which goes to the celebration, and a bonus goes
 * to the hook. _awaitsStop, which holds until the final stop or a failure, decides whether the
 * console is enabled.
 */
#include "games/scene/SpinRoad.h"

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "core/platform/CommonHelper.h"
#include "core/ui/Toasts.h"
#include "games/scene/ChipsLowBox.h"

namespace lumora {

namespace {

StopTargets targetsOf(const Json& detail) {
    return parseShowResult(detail["showResult"].asText());
}

} // namespace

void SpinRoad::open(int machineId, Hooks hooks) {
    _machineId = machineId;
    _hooks = std::move(hooks);
    _machine.onSlotStart([this] { return _onSlotStart(); });
    _machine.onSlotStop([this](int payout, bool isFinal) { _onSlotStop(payout, isFinal); });
    _machine.onSlotWin([this](const auto& done) { _celebration.present(_spinWin, _machine.getTotalBet(), done); });
    _machine.onSlotBonus([this] { _hooks.onBonus(_hit); });
}

void SpinRoad::stopAutoSpin() {
    _counters.disableAutoSpin();
    _console.setEnabled(!_awaitsStop);
}

bool SpinRoad::_onSlotStart() {
    // A free spin needs no chips: with 900 chips and a stake of 1000, a spin starts only while
    // free spins run.
    if (currentAccount().getChip() < _machine.getTotalBet() && !_counters.runs(BonusAward::FreeSpin)) {
        showChipsLowBox(_stage, _bar, {"CANCEL"});
        stopAutoSpin();
        return false;
    }
    _setAwaitsStop(true);
    _showWin(0);
    _spinRequest();
    _payForSpin();
    return true;
}

void SpinRoad::_payForSpin() {
    if (_counters.runs(BonusAward::FreeSpin)) {
        _counters.consume(BonusAward::FreeSpin);
    } else {
        currentAccount().setChip(currentAccount().getChip() - _machine.getTotalBet());
        _bar.refreshChip();
    }
}

void SpinRoad::_spinRequest() {
    const auto giveUp = [this](const ApiReply& reply) {
        _giveUpSpin(reply.message);
        return true;
    };
    _api.sendForBroadcast({
        .endpoint = "user/spin",
        .body = tokenForm(
            {{"machineId", _machineId}, {"lineCount", _machine.getPayLineCount()}, {"bet", _machine.getBetPerLine()}}),
        .intercept = giveUp,
        .isComplete = [this](const Json& detail) { return _machine.canStopOn(targetsOf(detail)); },
        .onSuccess = [this](const Json& detail) { _takeResult(detail); },
        .errorBox{.otherButton = BoxButton{"QUIT", _hooks.onQuit}},
    });
}

void SpinRoad::_takeResult(const Json& detail) {
    takeChips(detail);
    takeCoins(detail);
    takeProgress(detail);
    const std::optional<BonusHit> hit = BonusHit::read(detail["hitBonus"]);
    // A reply without a bonus clears the hit of an earlier spin.
    _hit = hit.value_or(BonusHit{});
    _machine.setStopTargets(targetsOf(detail), detail["winSpinChip"].asInt(), hit.has_value());
}

void SpinRoad::_giveUpSpin(const std::string& reason) {
    showToast(_stage, reason);
    _machine.forceStop();
    _setAwaitsStop(false);
}

void SpinRoad::_onSlotStop(int payout, bool isFinal) {
    // Each stop adds its payout to the win so far. The sum is made in 64 bits, since 2,000,000,000
    // + 500,000,000 does not fit into a 32-bit int.
    _showWin(CommonHelper::saturate(std::int64_t{_spinWin} + payout));
    if (isFinal) {
        // Both are used up by the spin, so they wait for the final stop and are not consumed at
        // each one.
        _counters.consume(BonusAward::DoubleXp);
        _counters.consume(BonusAward::DoubleWin);
        _setAwaitsStop(false);
    }
}

void SpinRoad::_showWin(int win) {
    constexpr int kUnchanged = SlotConsoleLayer::kUnchanged;
    _spinWin = win;
    _console.refresh(kUnchanged, kUnchanged, kUnchanged, win);
}

void SpinRoad::_setAwaitsStop(bool awaits) {
    _awaitsStop = awaits;
    _console.setEnabled(!awaits);
}

} // namespace lumora
