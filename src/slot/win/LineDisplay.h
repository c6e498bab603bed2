#pragma once

#include <functional>

#include "slot/model/SlotPayTable.h"
#include "slot/model/SlotWin.h"
#include "slot/reel/SlotSprite.h"

namespace lumora {

class SlotMachine;

/// The lines that a machine draws across its reels, and the glow of the symbols that won on them.
class LineDisplay {
public:
    /// Each line is a child of the machine with this name, and its id for a tag.
    static constexpr const char* kLineName = "line";

    /// `handOver` is called where auto-spin, if it is on, takes over from the win lines.
    LineDisplay(SlotMachine& machine, std::function<void()> handOver)
        : _machine(machine), _handOver(std::move(handOver)) {}

    /// All the won lines for a second, then each alone, round and round.
    void cycleWinLines() { _showWinLines(kAllLines); }
    /// Until hideWinLines().
    void drawWinLines(const WonLines& lines, bool withGlow);
    void hideWinLines();
    /// Whether the won lines are on show and move on by themselves, to the next line or to auto-spin.
    [[nodiscard]] bool cyclesWinLines() const { return _isCycling; }
    /// The symbols that glow, each once.
    [[nodiscard]] const RefList<SlotSprite>& getWinSprites() const { return _winSprites; }

    /// The lines that play, for two seconds.
    void showPayLines();

    void stop();

private:
    static constexpr int kAllLines = -1;

    void _showWinLines(int index);
    void _holdWinLines(int nextIndex);
    [[nodiscard]] engine::Node* _draw(const SlotPayLine& line, std::size_t colorIndex, int z);
    void _lightUp(const SlotPayLine& line, int run);

    SlotMachine& _machine;
    std::function<void()> _handOver;
    RefList<engine::Node> _winLineNodes;
    RefList<engine::Node> _payLineNodes;
    RefList<SlotSprite> _winSprites;
    bool _isCycling = false;
};

} // namespace lumora
