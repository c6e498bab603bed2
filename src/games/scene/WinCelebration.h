#pragma once

#include <functional>

#include "games/console/SlotConsoleLayer.h"
#include "hall/bar/BaseProfileLayer.h"
#include "slot/win/WinGrades.h"

namespace lumora {

/// Shows what a spin has won, and brings the top bar up to date: the level at once, the chips when they have flown.
/// A small win trickles from the console while play goes on. A graded one has its text, a burst of chips and a shower,
/// and play waits for it.
class WinCelebration {
public:
    /// The bar and the console are children of the stage.
    WinCelebration(engine::Node& stage, BaseProfileLayer& bar, const SlotConsoleLayer& console)
        : _stage(stage), _bar(bar), _console(console) {}

    /// Calls `done` once, when play may go on.
    void present(int win, int totalBet, const std::function<void()>& done);

private:
    void _trickle(int chipCount);
    void _showDynamicChipAwardAnimation();
    void _announce(const WinGrade& grade, int win);
    void _burst();
    void _shower(const std::function<void()>& done);
    void _showChipAwardAnimation();
    void _finishFlights();

    engine::Node& _stage;
    BaseProfileLayer& _bar;
    const SlotConsoleLayer& _console;
    int _chipsToTrickle = 0;
};

} // namespace lumora
