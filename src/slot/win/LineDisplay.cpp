/*
 * Draws pay lines across the reels as children of the machine and lights the symbols that won. The
 * cycle is a chain of timed actions: _showWinLines draws a step, _holdWinLines waits, clears it
 * and asks for the next, until auto-spin takes over or stop() breaks the chain. Won lines and the
 * lines in play have separate node lists and action tags, so one kind can be cleared without the
 * other.
 */
#include "slot/win/LineDisplay.h"

#include <algorithm>

#include "engine/nodes/DrawNode.h"
#include "slot/MachineLayers.h"
#include "slot/SlotMachine.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kWinLinesTag = 501;
constexpr int kPayLinesTag = 502;
constexpr Seconds kWinLineTime = 1s;
constexpr Seconds kPayLinesTime = 2s;
constexpr float kLineRadius = 3;

/// From the left edge of the first reel, through the line's row on each, to the right edge of the last.
std::vector<Vec2> pointsOf(const SlotPayLine& line, const RefList<SlotReel>& reels) {
    std::vector<Vec2> points;
    // Ends at the shorter of the two ranges, so the last point belongs to reel points.size() - 1,
    // which need not be the last reel.
    std::ranges::transform(reels, line.getRoutes(), std::back_inserter(points),
                           [](const SlotReel* reel, int row) { return reel->position() + reel->centerOf(row); });
    if (!points.empty()) {
        points.emplace_back(reels[points.size() - 1]->right(), points.back().y);
        points.insert(points.begin(), {reels.front()->left(), points.front().y});
    }
    return points;
}

void removeAll(RefList<Node>& nodes) {
    // The list is emptied before the first node goes, and the old list holds the nodes until the
    // loop is done.
    for (Node* node : std::exchange(nodes, {})) {
        node->remove();
    }
}

} // namespace

void LineDisplay::drawWinLines(const WonLines& lines, bool withGlow) {
    const int z = _machine.getIsTopWinLine() ? machine_z::kTopWinLines : machine_z::kLowWinLines;
    const RefList<SlotPayLine> payLines = _machine.getSlotPayTable()->getPayLines();
    for (const auto& [id, run] : lines) {
        // An id that the table doesn't have is skipped. The line's place in the table, not its id,
        // picks the colour.
        if (const auto line = std::ranges::find(payLines, id, &SlotPayLine::getId); line != payLines.end()) {
            _winLineNodes.emplace_back(_draw(**line, line - payLines.begin(), z));
            if (withGlow) {
                _lightUp(**line, run);
            }
        }
    }
}

void LineDisplay::hideWinLines() {
    removeAll(_winLineNodes);
    for (SlotSprite* symbol : std::exchange(_winSprites, {})) {
        symbol->stopAnimation();
    }
}

void LineDisplay::showPayLines() {
    const SlotPayTable& table = *_machine.getSlotPayTable();
    const RefList<SlotPayLine> lines = table.getPayLines();
    for (int index = 0; index < table.getPayLineCount() && index < std::ssize(lines); ++index) {
        _payLineNodes.emplace_back(_draw(*lines[index], index, machine_z::kPayLines));
    }
    _machine.run(sequence(delay(kPayLinesTime), call([this] { removeAll(_payLineNodes); })), kPayLinesTag);
}

void LineDisplay::stop() {
    // The stopped action would have removed these lines, so that has to happen here.
    _machine.stopAction(kPayLinesTag);
    removeAll(_payLineNodes);
    _machine.stopAction(kWinLinesTag);
    _isCycling = false;
    hideWinLines();
}

void LineDisplay::_showWinLines(int index) {
    const SlotWin& win = *_machine.getSlotWin();
    const WonLines lines = win.getPayLines();
    // Without a payout this hands over at once. In auto-spin it does so after the step with all
    // the lines, when index 0 comes up.
    if (win.getPayout() < 1 || (_machine.getAutoSpin() && index != kAllLines)) {
        _handOver();
    } else if (index == kAllLines) {
        // Auto-spin never gets to the single lines, so its winners have to glow now.
        drawWinLines(lines, _machine.getAutoSpin());
        _holdWinLines(0);
    } else if (!lines.empty()) {
        drawWinLines({*std::next(lines.begin(), index)}, true);
        // Three lines go 0, 1, 2, 0; a single one follows itself.
        _holdWinLines((index + 1) % static_cast<int>(lines.size()));
    }
}

void LineDisplay::_holdWinLines(int nextIndex) {
    const auto moveOn = [this, nextIndex] {
        // Cleared first, because _showWinLines may end the cycle; a further step sets it again.
        _isCycling = false;
        hideWinLines();
        _showWinLines(nextIndex);
    };
    _isCycling = true;
    _machine.run(sequence(delay(kWinLineTime), call(moveOn)), kWinLinesTag);
}

Node* LineDisplay::_draw(const SlotPayLine& line, std::size_t colorIndex, int z) {
    const Color color = _machine.getSlotPayTable()->getPayLineColors()[colorIndex];
    const std::vector<Vec2> points = pointsOf(line, _machine.getReels());
    auto* drawing = make<DrawNode>();
    drawing->setName(kLineName);
    drawing->setTag(line.getId());
    for (std::size_t end = 1; end < points.size(); ++end) {
        drawing->addSegment(points[end - 1], points[end], kLineRadius, color);
    }
    return _machine.add(drawing, z);
}

void LineDisplay::_lightUp(const SlotPayLine& line, int run) {
    const std::vector<int> rows = line.getRoutes();
    for (int reel = 0; reel < run; ++reel) {
        SlotSprite* symbol = _machine.getReels()[reel]->symbolAt(rows[reel]);
        // Lines can cross on a symbol, and startAnimation adds another glow on each call.
        if (std::ranges::count(_winSprites, symbol, &Ref<SlotSprite>::get) == 0) {
            _winSprites.emplace_back(symbol);
            symbol->startAnimation();
        }
    }
}

} // namespace lumora
