#pragma once

#include <functional>

#include "slot/reel/SlotSprite.h"

namespace lumora {

class LineDisplay;
class SlotMachine;

/// Clears the winning symbols off the reels, step after step, for as long as what falls in wins again.
class Cascade {
public:
    Cascade(SlotMachine& machine, LineDisplay& lines) : _machine(machine), _lines(lines) {}

    /// Plays a step for the lines that have just won. After each step, `winsAgain` evaluates the reels.
    void start(std::function<bool()> winsAgain);

private:
    void _zephyr();
    void _eliminate(const RefList<SlotSprite>& winners);
    void _zephyrSchedule();

    SlotMachine& _machine;
    LineDisplay& _lines;
    std::function<bool()> _winsAgain;
    bool _zephyring = false;
    int _zephyrCount = 0;
};

} // namespace lumora
