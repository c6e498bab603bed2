#pragma once

#include "arena/table/PhaseQueue.h"
#include "arena/table/Seating.h"

namespace lumora {

/// Runs a frame round the taken seats, faster and then slower, until it rests on the banker that the server chose.
/// It draws nothing itself, and is a node so that removing it ends it.
class BankerRoulette : public engine::Node {
public:
    BankerRoulette(Seating& seating, const GameResult& round, PhaseDone done)
        : _seating(seating), _round(round), _done(std::move(done)) {}
    bool init() override;

private:
    void _turnRoundBankerSchedule();
    /// Returns the seat that has the frame now.
    ArenaSeat& _passFrameOn();
    void _stopIfAtBanker(ArenaSeat& framed);
    void _stop();

    Seating& _seating;
    const GameResult& _round;
    PhaseDone _done;
    int _bankerTicksPerStep = 0; ///< Those that pass between two steps.
    int _bankerTickCount = 0;
    bool _bankerMayStop = false;
};

} // namespace lumora
