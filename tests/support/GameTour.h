#pragma once

#include <functional>
#include <string_view>

#include "support/Harness.h"

namespace support {

/// A player who knows the way round the game, and goes it by touches alone. What does not turn up fails the test.
class GameTour {
public:
    explicit GameTour(Harness& harness) : _game(harness) {}

    /// Until it shows, and then until it has come to rest.
    void await(std::string_view what, engine::Seconds rest = engine::Seconds(0.7));
    /// Awaits it, taps it, and lets what follows come to rest.
    void choose(std::string_view what);

    /// From the hall; the machines count from 1.
    void enterMachine(int number);
    /// From the arena hall; the tables count from 1.
    void enterTable(int number);
    /// With the back key, until that landmark of the screen before shows.
    void goBackTo(std::string_view landmark);

    /// Spins by hand, past level cards and bonus games, until the condition holds.
    void spinUntil(const std::function<bool()>& condition, engine::Seconds limit = engine::Seconds(3600));
    void spinUntil(std::string_view what);
    /// Until no level card or bonus game is in the way, or on its way.
    void clearInterruptions();

private:
    bool _dismissInterruption();

    Harness& _game;
};

} // namespace support
