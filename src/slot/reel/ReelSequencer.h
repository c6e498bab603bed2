#pragma once

#include <functional>
#include <span>

#include "slot/StopTargets.h"
#include "slot/reel/SlotReel.h"

namespace lumora {

class SlotMachine;

/// Starts the reels of one spin and stops them from the left. Each is armed on one tick and told to stop on the next,
/// and the next is armed once it has reached its rows.
class ReelSequencer {
public:
    explicit ReelSequencer(SlotMachine& machine) : _machine(machine) {}

    /// With targets, the reels roll until they come. `onStopped` is called when every reel is at rest again.
    void start(bool withTarget, std::function<void()> onStopped);

    /// Until a reel has been told to stop or the spin has been forced to.
    [[nodiscard]] bool takesTargets() const { return _takesTargets; }
    void setStopTargets(StopTargets targets) { _stopTargets = std::move(targets); }
    /// The reels that have not been told to stop will stop on random symbols.
    void forceStop();
    [[nodiscard]] bool wasForced() const { return _forceStopRequested; }

private:
    void _startReels();
    void _startReel(int index);
    void _scheduleStopTicks(engine::Seconds first);
    void _stopTick();
    void _arm(SlotReel& reel, std::span<const SymbolCounts> reelsBefore);
    void _orderStop(int index);

    SlotMachine& _machine;
    std::function<void()> _onStopped;
    StopTargets _stopTargets;
    bool _stopWithTarget = false;
    bool _takesTargets = false;
    bool _reelStopPending = false;
    bool _forceStopRequested = false;
};

} // namespace lumora
