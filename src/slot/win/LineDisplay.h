#pragma once

#include <functional>

#include "slot/model/SlotWin.h"
#include "slot/reel/SlotSprite.h"

namespace lumora {

class SlotMachine;

/// The lines that a machine draws across its reels, and the glow of the symbols that won on them.
class LineDisplay {
public:
    /// `handOver` is called where auto-spin, if it is on, takes over from the win lines.
    LineDisplay(SlotMachine& machine, std::function<void()> handOver)
        : _machine(machine), _handOver(std::move(handOver)) {}

    /// All the won lines for a second, then each alone, round and round.
    void cycleWinLines() { _showWinLines(kAllLines); }
    /// Until hideWinLines().
    void drawWinLines(const WonLines& lines, bool withGlow);
    void hideWinLines();

    /// The lines that play, for two seconds.
    void showPayLines();

    void stop();

private:
    static constexpr int kAllLines = -1;

    void _showWinLines(int index);
    [[nodiscard]] engine::Node* _draw(int lineIndex, int z);

    SlotMachine& _machine;
    std::function<void()> _handOver;
    RefList<engine::Node> _winLineNodes;
    RefList<engine::Node> _payLineNodes;
    RefList<SlotSprite> _winSprites;
};

} // namespace lumora
