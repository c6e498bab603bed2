/*
 * A turn is open while it holds a completion callback, and it needs two things that may come in
 * either order: reels that roll and a result to stop them on. Both the spin and the arriving
 * result therefore try to aim the reels, which works once the second of them is there. Reels that
 * stop, a round that ends and an abandoned table all close the turn through the same cleanup.
 */
#include "arena/table/OwnSpin.h"

#include "arena/table/SpinCountdown.h"
#include "core/model/DataManager.h"
#include "core/net/WebSocketManager.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

OwnSpin::OwnSpin(Node& stage, TableLayer& table, ArenaSlotConsoleLayer& console, std::function<void()> onChipsLow)
    : _stage(stage),
      _machine(table.machine()),
      _badges(table.badges()),
      _console(console),
      _onChipsLow(std::move(onChipsLow)) {
    // The machine's callbacks keep this object's address, so it must stay where it is.
    _machine.onSlotStart([this] { return _onSlotStart(); });
    _machine.onSlotStop([this](int /*payout*/, bool /*isFinal*/) { _onSlotStop(); }); // No table has cascades.
}

void OwnSpin::beginTurn(PhaseDone done) {
    _done = std::move(done);
    _console.showInfo("Please spin before countdown...");
    _console.setEnabled(true);
    _countdown = _stage.add(make<SpinCountdown>([this] { spin(SpinType::ByCountdown); }), visibleSize().center());
}

void OwnSpin::spin(SpinType type) {
    if (!_done || _isRolling) {
        return;
    }
    _removeCountdown();
    // Chips that just equal the bet are not enough: 100 chips do not start a spin at a bet of 100.
    // Nothing here ends the turn then, so the player may press again.
    if (currentAccount().getChip() <= _machine.getTotalBet()) {
        _onChipsLow();
        return;
    }
    // Set before the machine starts, because the start callback sends it to the server.
    _spinType = type;
    _isRolling = _machine.spinWithTarget() == SpinStart::Started;
    _aimReels();
}

void OwnSpin::takeResult(std::string_view showResult, int win) {
    _console.setCurrentSpinResult(win);
    if (StopTargets targets = parseShowResult(showResult); _machine.canStopOn(targets)) {
        _result = Result{std::move(targets), win};
        _aimReels();
    }
}

void OwnSpin::stopWaiting() {
    if (!_done) {
        _result.reset(); // Its round is over before its turn began, so no turn is going to use it.
    } else if (!(_isRolling && _result)) {
        _console.clearInfo();
        abandon();
    }
}

void OwnSpin::abandon() {
    _machine.forceStop();
    _console.setEnabled(false);
    _endTurn();
}

/// Only the label pays the bet. The account keeps its chips until the round is over.
bool OwnSpin::_onSlotStart() {
    _console.showInfo("Please wait for others...");
    _console.setEnabled(false);
    WebSocketManager::getInstance()->send(spinFrame(_spinType));
    _console.showChips(currentAccount().getChip() - _machine.getTotalBet());
    return true;
}

void OwnSpin::_onSlotStop() {
    _badges.showOwnWin(_console.getCurrentSpinResult());
    _endTurn();
}

void OwnSpin::_aimReels() {
    if (_isRolling && _result) {
        _machine.setStopTargets(_result->targets, _result->win, false);
    }
}

void OwnSpin::_removeCountdown() {
    if (Node* countdown = std::exchange(_countdown, nullptr)) {
        countdown->remove();
    }
}

void OwnSpin::_endTurn() {
    _removeCountdown();
    _isRolling = false;
    _result.reset();
    // Emptied before the call, so that the callback runs once a turn and finds the turn already
    // closed.
    if (const PhaseDone done = std::exchange(_done, {})) {
        done();
    }
}

} // namespace lumora
