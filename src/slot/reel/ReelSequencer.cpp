/*
 * Runs one spin on two named timers of the machine, one that starts the reels and one that stops
 * them. Every stop tick looks from the left for the first reel that is still unsettled and takes
 * it one step further: arm it, order its stop, or wait. The reels before it are settled, and their
 * counts decide what it may still draw. When no reel rolls any more, the timer ends and the
 * caller's callback runs.
 */
#include "slot/reel/ReelSequencer.h"

#include <algorithm>

#include "core/platform/AudioManager.h"
#include "slot/SlotMachine.h"
#include "slot/reel/Fillers.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kStartTimer = "startReels";
constexpr const char* kStopTimer = "stopReels";

// Starting takes a reel one tick and stopping at least two, and the stop ticks begin later. So at any frame rate a
// reel has been started by the time that its turn to stop comes.
constexpr Seconds kTick = 0.1s;
constexpr Seconds kFirstStopTick = 0.5s;
constexpr Seconds kAnticipationTime = 0.8s;

SlotDirection directionOfReel(SlotDirection configured, int index) {
    if (configured != SlotDirection::Alternating) {
        return configured;
    }
    // Reels 0, 2 and 4 roll down, 1 and 3 up.
    return index % 2 == 0 ? SlotDirection::Down : SlotDirection::Up;
}

} // namespace

void ReelSequencer::start(bool withTarget, std::function<void()> onStopped) {
    _onStopped = std::move(onStopped);
    // Targets left from the last spin would let the stop ticks pass before the new ones have come.
    _stopTargets.clear();
    _stopWithTarget = withTarget;
    _takesTargets = true;
    _reelStopPending = false;
    _forceStopRequested = false;
    _startReels();
    _scheduleStopTicks(kFirstStopTick);
}

void ReelSequencer::forceStop() {
    // Frees a stop tick that is waiting for targets, and makes later stop orders leave them
    // unused.
    _stopWithTarget = false;
    _takesTargets = false;
    _forceStopRequested = true;
}

void ReelSequencer::_startReels() {
    const auto count = static_cast<int>(_machine.getReels().size());
    if (_machine.getSlotConfiguration()->getStartMode() == SlotStartMode::Together) {
        for (int index = 0; index < count; ++index) {
            _startReel(index);
        }
        return;
    }
    // By count, since after a few very long frames the first reel can be at rest again before the last has started.
    _machine.every(kStartTimer, kTick, [this, count, started = 0]() mutable {
        _startReel(started++);
        if (started == count) {
            _machine.cancelTimer(kStartTimer);
        }
    });
}

void ReelSequencer::_startReel(int index) {
    _machine.getReels()[index]->start(directionOfReel(_machine.getSlotConfiguration()->getDirection(), index));
}

void ReelSequencer::_scheduleStopTicks(Seconds first) {
    _machine.every(kStopTimer, kTick, first, [this] { _stopTick(); });
}

void ReelSequencer::_stopTick() {
    // The timer keeps running, so the first tick after the targets have come, or after
    // forceStop(), goes on from here.
    if (_stopWithTarget && _stopTargets.empty()) {
        return;
    }
    std::vector<SymbolCounts> settled;
    for (SlotReel* reel : _machine.getReels()) {
        if (reel->isRolling() && !reel->isBouncing()) {
            if (_reelStopPending) {
                // Each settled reel has added one entry, so the size is the index of this reel.
                _orderStop(static_cast<int>(settled.size()));
            } else if (!reel->isStopping()) {
                _arm(*reel, settled);
            }
            // Reels further right must wait, as their limits depend on what this one will show.
            return;
        }
        settled.push_back(reel->getValidSymbolCounts());
    }
    if (std::ranges::none_of(_machine.getReels(), &SlotReel::isRolling)) {
        _machine.cancelTimer(kStopTimer);
        // The timer is cancelled and the callback taken out before the call, so the callback may
        // itself call start() without its new timer or callback being lost.
        std::exchange(_onStopped, {})();
    }
}

void ReelSequencer::_arm(SlotReel& reel, std::span<const SymbolCounts> reelsBefore) {
    const SlotPayTable& table = *_machine.getSlotPayTable();
    // Set ahead of the stop order, so fillers that join the strip in between already leave out the
    // barred types.
    reel.setNoMoreSymbols(exhaustedTypes(table, reelsBefore));
    if (isOneShortOfASet(table, reelsBefore)) {
        reel.startAnimation();
        // Asks for the next tick, which gives the stop order, after 0.8 s instead of 0.1 s.
        _scheduleStopTicks(kAnticipationTime);
    }
    _reelStopPending = true;
}

void ReelSequencer::_orderStop(int index) {
    SlotReel* reel = _machine.getReels()[index];
    if (_stopWithTarget) {
        // A reel without an entry gets an empty list.
        reel->setStopSlotSpriteIds(_stopTargets[index]);
    }
    reel->stop(_machine.getSlotConfiguration()->getStopMode());
    if (reel == _machine.getReels().back()) {
        reel->stopAnimation();
    }
    // From the first stop order on, new targets would no longer fit the reels that are already
    // stopping.
    _takesTargets = false;
    _reelStopPending = false;
    playSound("sound-reelstop.mp3");
}

} // namespace lumora
