/*
 * Carries one spin at a time through its phases: idle, spinning, cascading if the machine cascades
 * and the spin pays, presenting, and idle again. _start() hands the reels to the sequencer, which
 * calls _onReelsStopped() when they rest. That reads the grid, then either starts a cascade or
 * presents the win, and the presentation's callback ends the spin. Auto-spin comes back to
 * _start() through a timer, set when the win lines hand over or when a cascade ends. A forced stop
 * returns straight to idle.
 */
#include "slot/SlotMachine.h"

#include <algorithm>
#include <cstdlib>

#include "core/platform/AudioManager.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/DrawNode.h"
#include "slot/MachineLayers.h"
#include "slot/reel/Fillers.h"
#include "slot/win/LineReading.h"
#include "slot/win/WinGrades.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kWindowTag = 101;
constexpr const char* kAutoSpinTimer = "autoSpin";
constexpr Seconds kAutoSpinInterval = 0.3s;

std::vector<SymbolCounts> countsOf(const RefList<SlotReel>& reels, SymbolCounts (SlotReel::*count)() const) {
    std::vector<SymbolCounts> counts;
    std::ranges::transform(reels, std::back_inserter(counts), count);
    return counts;
}

SymbolGrid gridOf(const RefList<SlotReel>& reels) {
    SymbolGrid grid;
    for (const SlotReel* reel : reels) {
        std::vector<Symbol>& column = grid.emplace_back();
        for (int row = 0; row < reel->rowCount(); ++row) {
            column.push_back({reel->symbolAt(row)->getId(), reel->symbolAt(row)->getType()});
        }
    }
    return grid;
}

} // namespace

bool SlotMachine::init() {
    // lrand48() has one state for the whole process, so each new machine restarts the sequence for
    // everything that draws from it.
    srand48(static_cast<std::uint32_t>(wallClock().count()));
    return true;
}

void SlotMachine::addReel() {
    if (_slotConfiguration->getSlotSpriteDescriptions().empty()) {
        debugLog("SlotMachine::addReel - no normal symbol is configured");
        return;
    }
    SlotReel* reel = SlotReel::create(_slotConfiguration, _slotPayTable);
    reel->setSize({_slotConfiguration->getReelWidth(), height()});
    // With a left margin of 10, a width of 100 and a gap of 5, the reels start at 10, 115 and 220.
    reel->setX(_reels.empty() ? _slotConfiguration->getReelMarginLeft()
                              : _reels.back()->right() + _slotConfiguration->getReelMarginMiddle());
    // Set before this reel gets its symbols, from the counts of the reels to its left.
    reel->setNoMoreSymbols(exhaustedTypes(*_slotPayTable, countsOf(_reels, &SlotReel::getSymbolCountsInReel)));
    reel->addSlotSprites();
    _reels.emplace_back(_window().add(reel));
    playSound("sound-enterslot.mp3");
}

bool SlotMachine::canStopOn(const StopTargets& targets) const {
    const auto isKnown = [this](int id) { return _slotConfiguration->findDescription(id) != nullptr; };
    const auto fillsItsReel = [&](const StopTargets::value_type& target) {
        const auto& [index, ids] = target;
        return index >= 0 && index < std::ssize(_reels) && std::ssize(ids) == _reels[index]->rowCount() &&
               std::ranges::all_of(ids, isKnown);
    };
    return !targets.empty() && targets.size() == _reels.size() && std::ranges::all_of(targets, fillsItsReel);
}

void SlotMachine::setStopTargets(StopTargets targets, int payout, bool bonus) {
    // Checked first, so that a late answer is dropped without forcing a stop.
    if (!_sequencer.takesTargets()) {
        debugLog("SlotMachine::setStopTargets - no spin waits for targets");
    } else if (!canStopOn(targets)) {
        debugLog("SlotMachine::setStopTargets - unusable targets for %zu reels", targets.size());
        forceStop();
    } else {
        _sequencer.setStopTargets(std::move(targets));
        _targetPayout = payout;
        _targetBonus = bonus;
    }
}

void SlotMachine::forceStop() {
    if (_phase == Phase::Spinning) {
        _sequencer.forceStop();
    }
}

void SlotMachine::setAutoSpin(bool autoSpin) {
    _autoSpin = autoSpin;
    if (!autoSpin) {
        cancelTimer(kAutoSpinTimer);
    }
}

void SlotMachine::setBetMax() {
    _slotPayTable->addBetPerLineToMax();
    _slotPayTable->addPayLineCountToMax();
}

void SlotMachine::showPayLines() {
    // Asked before stopAnimation(), which ends the cycle.
    const bool cutsWinLines = _lines.cyclesWinLines();
    stopAnimation();
    _lines.showPayLines();
    if (cutsWinLines) { // They would have handed over to auto-spin.
        _scheduleAutoSpin();
    }
}

void SlotMachine::stopAnimation() {
    _lines.stop();
    std::ranges::for_each(_reels, &SlotReel::stopAnimation);
}

// Made on first use, with the machine's size at that moment, and later found by its tag. It clips
// whatever part of a reel reaches beyond the machine.
Node& SlotMachine::_window() {
    if (Node* window = childWithTag(kWindowTag)) {
        return *window;
    }
    auto* stencil = make<DrawNode>();
    stencil->addRectangle({{}, size()}, kWhite);
    auto* window = make<ClipNode>(stencil);
    window->setTag(kWindowTag);
    window->setSize(size());
    window->setCascadesOpacity(true);
    return *add(window, machine_z::kReels);
}

SpinStart SlotMachine::_start(bool withTarget) {
    // A busy machine returns before the timer is cancelled, so auto-spin tries again after 0.3
    // seconds. Past this point the timer is gone, so a refusal by the hook ends the attempts.
    if (_reels.empty() || !isIdle()) {
        return SpinStart::Busy;
    }
    cancelTimer(kAutoSpinTimer);
    if (_onSlotStart && !_onSlotStart()) {
        return SpinStart::Refused;
    }
    playSound("sound-spin.mp3");
    stopAnimation();
    _phase = Phase::Spinning;
    ++_spinNumber;
    _spinsWithTarget = withTarget;
    _stake = _slotPayTable->stake();
    _slotWin->clear();
    _targetPayout = 0;
    _targetBonus = false;
    _sequencer.start(withTarget, [this] { _onReelsStopped(); });
    return SpinStart::Started;
}

void SlotMachine::_onReelsStopped() {
    if (_sequencer.wasForced()) {
        _phase = Phase::Idle;
        return;
    }
    const int payout = _checkWinLines();
    if (_slotConfiguration->getIsZephyrMode() && payout > 0) {
        _reportCascadeStep(payout);
        _cascade.start([this] { return _continueCascade(); });
        return;
    }
    _presentWin(payout);
    // The lines cycle while the presentation may still run. If they finish first, the auto-spin
    // timer keeps trying until the machine is idle.
    _lines.cycleWinLines();
    if (payout > 0) {
        playSound("sound-showline.mp3");
    }
}

// The result tells the cascade whether to go on. Steps that pay 50 and 20 and then nothing give
// the stop hook (50, false), (20, false) and (0, true).
bool SlotMachine::_continueCascade() {
    const int payout = _checkWinLines();
    if (payout > 0) {
        _reportCascadeStep(payout);
    } else {
        _presentWin(payout);
    }
    return payout > 0;
}

/// The server's payout stands in for the table's whenever a line shows a run, except in a cascade.
int SlotMachine::_checkWinLines() {
    debugLog("\n************ Slot Start (%d) ************", _stake.betPerLine);
    const LineReading reading = readLines(gridOf(_reels), *_slotPayTable, _stake);
    // With a run on a line and a table payout of 40, a server payout of 60 gives 60, and one of 0
    // leaves the 40.
    const bool isServerPaid = reading.hasRun && _targetPayout > 0 && !_slotConfiguration->getIsZephyrMode();
    const int total = isServerPaid ? _targetPayout : reading.payout;
    debugLog("Total payout = %d", total);
    debugLog("************ Slot End ************");
    _slotWin->setPayLines(reading.wonLines);
    _slotWin->addPayout(total);
    return total;
}

// Reached only from the paying steps of a cascade. The bonus hook depends on the flag sent with
// the targets instead.
void SlotMachine::_checkBonus() {
    const int shown = totalOf(countsOf(_reels, &SlotReel::getValidSymbolCounts), SlotSpriteType::Bonus);
    if (reachesLimit(shown, _slotPayTable->getBonusLimitPerMachine())) {
        _slotWin->addBonus();
    }
}

void SlotMachine::_reportCascadeStep(int payout) {
    // Set before the hook runs, and read by _presentWin() to know that a cascade is ending.
    _phase = Phase::Cascading;
    if (_onSlotStop) {
        _onSlotStop(payout, false);
    }
    _checkBonus();
}

void SlotMachine::_presentWin(int lastPayout) {
    const bool endsCascade = std::exchange(_phase, Phase::Presenting) == Phase::Cascading;
    if (_onSlotStop) {
        _onSlotStop(lastPayout, true);
    }
    _showWinAnimation([self = Weak(this), spin = _spinNumber, endsCascade] {
        // Three ways for a callback to come too late: the machine is gone, another spin has begun,
        // or this one has already finished.
        if (self && self->_spinNumber == spin && self->_phase == Phase::Presenting) {
            self->_finishSpin(endsCascade);
        }
    });
}

void SlotMachine::_showWinAnimation(const Done& done) {
    if (_isBriefWinAnimation) {
        showBriefWin(*this, _slotWin->getPayout(), _stake.total(), done);
    } else if (_onSlotWin) {
        _onSlotWin(done);
    } else {
        done();
    }
}

void SlotMachine::_finishSpin(bool endsCascade) {
    // The phase is still Presenting here, so a spin started from the bonus hook is answered with
    // Busy.
    if (_targetBonus && _onSlotBonus) {
        _onSlotBonus();
    }
    _phase = Phase::Idle;
    if (endsCascade) { // Otherwise the win lines hand over to auto-spin.
        _scheduleAutoSpin();
    }
}

/// Tries until the machine is no longer busy.
void SlotMachine::_scheduleAutoSpin() {
    if (_autoSpin) {
        // Repeats the way the latest spin was started. Once the machine is idle, _start() cancels
        // this timer itself.
        every(kAutoSpinTimer, kAutoSpinInterval, [this] { _start(_spinsWithTarget); });
    }
}

} // namespace lumora
