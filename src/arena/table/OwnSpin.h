#pragma once

#include "arena/protocol/ClientFrames.h"
#include "arena/table/PhaseQueue.h"
#include "arena/table/TableLayer.h"

namespace lumora {

/// The player's turn: the countdown, the spin by hand or when time is up, and the reels stopping on the server's
/// result. The result may come before the spin, as when the server has spun for a silent player, or not at all.
class OwnSpin {
public:
    /// The countdown goes onto the stage.
    OwnSpin(engine::Node& stage, TableLayer& table, ArenaSlotConsoleLayer& console, std::function<void()> onChipsLow);
    OwnSpin(const OwnSpin&) = delete;
    OwnSpin& operator=(const OwnSpin&) = delete;

    /// Done when the reels have stopped.
    void beginTurn(PhaseDone done);
    /// Does nothing outside the turn, or while the machine is busy.
    void spin(SpinType type);

    /// Symbols that the machine cannot stop on count as no result. A result is kept until its round is over, even
    /// when the next round's status comes first.
    void takeResult(std::string_view showResult, int win);

    /// No result will come any more, so the turn ends at once unless the reels are about to stop on one. A result
    /// that came before the turn is dropped.
    void stopWaiting();
    /// Ends the turn, with the reels on whatever symbols they reach.
    void abandon();

private:
    struct Result {
        StopTargets targets;
        int win;
    };

    bool _onSlotStart();
    void _onSlotStop();
    void _aimReels();
    void _removeCountdown();
    void _endTurn();

    engine::Node& _stage;
    SlotMachine& _machine;
    ResultBadges& _badges;
    ArenaSlotConsoleLayer& _console;
    std::function<void()> _onChipsLow;

    PhaseDone _done; ///< Empty outside the turn.
    engine::Weak<engine::Node> _countdown;
    SpinType _spinType = SpinType::Pressed;
    bool _isRolling = false;
    std::optional<Result> _result;
};

} // namespace lumora
