#pragma once

#include <vector>

#include "support/GameTour.h"
#include "support/ServerLink.h"

namespace bench {

/// Milliseconds, one for each frame.
struct FrameTimes {
    std::vector<double> finished; ///< The logic, the drawing, and the wait for the GL to finish.
    std::vector<double> logic;    ///< The logic, and the walk that draws the scene, into a renderer that does nothing.
};

/// The game in this process, really drawn and with its sound on a dummy device, played against the server's logic.
/// Each measurement starts in the hall and ends there.
class Scenes {
public:
    Scenes();
    ~Scenes();

    [[nodiscard]] FrameTimes dragHall();
    [[nodiscard]] FrameTimes epicWin();
    [[nodiscard]] FrameTimes flyingCoins();
    /// Each for the first time.
    [[nodiscard]] FrameTimes openDialogs();
    /// From the start of a few spins to the end of their presentation.
    [[nodiscard]] FrameTimes endSpins();

    void visitEveryScene();
    /// Over 1,000 spins and 50 scene changes, after a warm-up.
    [[nodiscard]] double growthMb();

private:
    void _record(FrameTimes& times, int frames);
    void _spin(int count);
    [[nodiscard]] double _residentMb();

    support::Harness _game;
    support::GameTour _tour{_game};
    support::ServerLink _link{_game, {.level = 10, .chips = 50'000'000}};
};

} // namespace bench
