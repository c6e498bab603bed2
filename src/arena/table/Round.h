#pragma once

#include <set>

#include "arena/protocol/ServerFrames.h"
#include "arena/table/OwnSpin.h"

namespace lumora {

class RoundOverlay;

/// Plays the server's rounds back: its frames become queued phases, and each phase becomes a show on the table. The
/// frames run ahead of the show, so nothing here relies on which phase is playing when one arrives.
class Round {
public:
    /// Whatever lasts only as long as its phase goes onto the stage, which holds nothing else.
    Round(engine::Node& stage, TableLayer& table, Seating& seating, PhaseQueue& queue,
          std::function<void()> onChipsLow);

    void take(const frames::RoundStatus& status);
    void take(const frames::BankerChosen& banker);
    void take(const frames::SpinResult& spin);
    void take(const frames::RoundOver& outcome);

    /// For the phases from Start on.
    void play(PVPGamePhase phase, const PhaseDone& done);
    void pressSpin() { _ownSpin.spin(SpinType::Pressed); }

    /// Empties the queue and ends whatever plays. A balance that had yet to be shown still reaches the account.
    void abandon();

private:
    void _takeOwnSpin(const frames::SpinResult& spin);
    [[nodiscard]] RefList<ChipTransfer> _transfersOf(const frames::RoundOver& outcome) const;

    void _pvpGamePhaseStart(const PhaseDone& done);
    void _pvpGamePhaseSelectBanker(const PhaseDone& done);
    void _pvpGamePhaseWaitForSpin(const PhaseDone& done);
    void _pvpGamePhaseShowSpinResult(const PhaseDone& done);
    void _pvpGamePhaseShowGameResultLayer(const PhaseDone& done);
    void _pvpGamePhaseShowGameResult(const PhaseDone& done);

    void _showOverlay(RoundOverlay* overlay, const PhaseDone& done);
    [[nodiscard]] const PlayerGameResult* _ownResult() const;
    void _takeBalance();

    engine::Node& _stage;
    TableLayer& _table;
    Seating& _seating;
    ArenaSlotConsoleLayer& _console;
    PhaseQueue& _queue;
    OwnSpin _ownSpin;
    engine::Ref<GameResult> _gameResult = GameResult::create();
    std::set<const ArenaSlotCompanionLayer*> _cardsThatHaveSpun; ///< Perhaps even before the round has started here.
};

} // namespace lumora
