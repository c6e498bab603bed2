#pragma once

#include <map>

#include "games/bonus/BonusHit.h"
#include "games/console/SlotConsoleLayer.h"
#include "rules/Machines.h"
#include "slot/SlotMachine.h"

namespace lumora {

/// Counts the free, double-XP and double-win spins that are left, and keeps the face and the badge of SPIN in step with
/// them and with auto-spin. It multiplies nothing: the server keeps its own count and does the doubling.
class BonusCounters {
public:
    BonusCounters(engine::Node& stage, SlotMachine& machine, SlotConsoleLayer& console, rules::FaceVariant variant)
        : _stage(stage), _machine(machine), _console(console), _variant(variant) {}

    /// Announces the hit's award, whose spins replace what was left of their kind.
    void award(const BonusHit& hit);
    [[nodiscard]] bool runs(BonusAward kind) const { return _spinsLeft.contains(kind); }
    /// Uses up one spin of that kind, if there is one.
    void consume(BonusAward kind);

    void enableAutoSpin();
    void disableAutoSpin();

private:
    [[nodiscard]] SpinState _faceOfWhatRuns() const;
    void _fallBackTo(SpinState face);

    engine::Node& _stage;
    SlotMachine& _machine;
    SlotConsoleLayer& _console;
    rules::FaceVariant _variant;
    std::map<BonusAward, int> _spinsLeft; ///< Of the kinds that run.
};

} // namespace lumora
