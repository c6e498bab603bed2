// The strip of a reel and what it shows. Its rolling and stopping are in SlotReelMotion.cpp.

#include "slot/reel/SlotReel.h"

#include <cmath>

#include "engine/action/Tweens.h"
#include "engine/base/Log.h"
#include "engine/nodes/Particles.h"
#include "engine/ui/Layout.h"
#include "slot/reel/Fillers.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kSymbolZ = 1;
constexpr int kEffectZ = 2;
constexpr Seconds kDropInTime = 0.5s;

constexpr int kAnticipationTag = 121;
// Added to the whole width and height, not to each side.
constexpr Size kAnticipationOverhang{20, 10};
constexpr int kAnticipationLastFrame = 75;

constexpr int kBlinks = 3;
constexpr Seconds kBlinkTime = 0.6s;
// Longer than the blinking, so the symbols have finished blinking when they burst.
constexpr Seconds kBurstDelay = 0.9s;
constexpr Seconds kFallTime = 0.3s;

} // namespace

SlotReel::SlotReel(const SlotMachineConfiguration* configuration, const SlotPayTable* payTable)
    : _slotConfiguration(configuration), _slotPayTable(payTable), _carrier(add(make<Node>(), kSymbolZ)) {
    // The carrier stands between the reel and its symbols, so both must pass opacity on for a fade
    // of the reel to reach them.
    setCascadesOpacity(true);
    _carrier->setCascadesOpacity(true);
}

SlotReel* SlotReel::create(const SlotMachineConfiguration* configuration, const SlotPayTable* payTable) {
    return make<SlotReel>(configuration, payTable);
}

void SlotReel::addSlotSprites() {
    SlotSprite* lowest = _makeFiller();
    // Must be set before centerOf() is used, as that multiplies by it.
    _symbolHeight = lowest->height();
    _showSlotSprites = {_carrier->add(lowest, centerOf(-1))};
    // Rounds up, so a last row that fits only in part is filled too. A height of 300 with symbols
    // of 100 gives 3 rows, and the loop goes on until the strip has 5 symbols, hidden ones
    // included.
    const auto rows = static_cast<int>(std::ceil(height() / _symbolHeight));
    while (rowCount() < rows) {
        _appendAbove(_makeFiller());
    }
    // The lowest symbol's bottom edge lies one symbol height below the window. This shift puts it
    // at the window's top edge, so the whole strip starts out of sight and then drops to the
    // carrier's origin.
    _carrier->setY(height() + _symbolHeight);
    _carrier->run(moveTo(kDropInTime, {}, Ease::BounceOut));
}

void SlotReel::startAnimation() {
    Layout* glow = add(Layout::fromFile("SlotReelFrameNode.csb"), size().center(), kEffectZ);
    glow->setTag(kAnticipationTag);
    // The scale divides by the node's own size, so a node whose frame is empty is left as it is.
    if (Node* frame = glow->get("frame"); !frame->frame().isEmpty()) {
        frame->setScale({(width() + kAnticipationOverhang.width) / frame->width(),
                         (height() + kAnticipationOverhang.height) / frame->height()});
    }
    glow->playLooped(0, kAnticipationLastFrame);
}

void SlotReel::stopAnimation() {
    removeChildWithTag(kAnticipationTag);
}

void SlotReel::zephyr(RefList<SlotSprite> eliminated, std::function<void()> done) {
    // The list may name symbols of other reels, which are dropped here.
    std::erase_if(eliminated, [this](const SlotSprite* symbol) { return !holds(*symbol); });
    if (eliminated.empty()) {
        done();
        return;
    }
    for (SlotSprite* symbol : eliminated) {
        symbol->run(blink(kBlinkTime, kBlinks));
    }
    // The burst comes after 0.9 s and the falls take 0.3 s, so `done` is called about 1.2 s after
    // the start. The callback has its own copy of the list, as the parameter is gone by then.
    run(sequence(delay(kBurstDelay), call([this, eliminated, done = std::move(done)] {
                     _refill(eliminated);
                     // Started along with the falls, so that it ends in the same frame as they do.
                     run(sequence(delay(kFallTime), call(done)));
                 })));
}

Vec2 SlotReel::centerOf(int row) const {
    // With symbols of 100, row 0 is centred at 50 and the hidden row -1 at -50.
    return {width() / 2, (static_cast<float>(row) + 0.5f) * _symbolHeight};
}

SymbolCounts SlotReel::getValidSymbolCounts() const {
    SymbolCounts counts;
    for (int row = 0; row < rowCount(); ++row) {
        ++counts[symbolAt(row)->getType()];
    }
    return counts;
}

SlotSprite* SlotReel::_makeNextSymbol() {
    if (_stopSlotSpriteIds.empty()) {
        return _makeFiller();
    }
    // New symbols join at the top when the reel moves down and at the bottom when it moves up. So
    // the ids 1, 2, 3 are used in that order going down and as 3, 2, 1 going up, and either way 1
    // ends lowest.
    const auto next = _movesDown() ? _stopSlotSpriteIds.begin() : std::prev(_stopSlotSpriteIds.end());
    // The id must be one that findDescription() knows, since the result is dereferenced at once.
    SlotSprite* target = _makeSymbol(*_slotConfiguration->findDescription(*next));
    target->setIsStopTarget(true);
    _stopSlotSpriteIds.erase(next);
    return target;
}

SlotSprite* SlotReel::_makeFiller() {
    const auto& description = drawFiller(*_slotConfiguration, *_slotPayTable, _symbolCountsInReel, _noMoreSymbols);
    // Counted at once, so that the next draw already sees it against the limit per reel. Stop
    // targets do not pass through here.
    ++_symbolCountsInReel[description.getType()];
    return _makeSymbol(description);
}

SlotSprite* SlotReel::_makeSymbol(const SlotSpriteDescription& description) {
    SlotSprite* symbol = SlotSprite::createWithDescription(description);
    // Without its picture a symbol is a blank square, so that the reel still turns and stops.
    return symbol ? symbol : make<SlotSprite>(description, SpriteFrame{.source{0, 0, width(), width()}});
}

void SlotReel::_appendAbove(SlotSprite* symbol) {
    // Placed from its neighbour and not from a row number, so that the spacing holds while the
    // strip is between rows.
    _carrier->add(symbol, _showSlotSprites.back()->position() + Vec2(0, _symbolHeight));
    _showSlotSprites.emplace_back(symbol);
}

void SlotReel::_prependBelow(SlotSprite* symbol) {
    _carrier->add(symbol, _showSlotSprites.front()->position() - Vec2(0, _symbolHeight));
    _showSlotSprites.emplace(_showSlotSprites.begin(), symbol);
}

void SlotReel::_discard(SlotSprite* symbol) {
    symbol->remove();
    std::erase(_showSlotSprites, symbol);
}

void SlotReel::_refill(const RefList<SlotSprite>& eliminated) {
    for (SlotSprite* symbol : eliminated) {
        // The burst is a child of the reel, not of the carrier, so the symbol's position fits it
        // only while the carrier is at its origin.
        add(Particles::fromFile("zephyr.plist"), symbol->position(), kEffectZ);
        _discard(symbol);
        // One new symbol for each one discarded keeps the row count the same. With symbols of 100
        // in 3 rows, losing those at 50 and 150 leaves -50, 250 and 350, and the new ones join at
        // 450 and 550.
        _appendAbove(_makeFiller());
        debugLog("zephyrAction - %d", _showSlotSprites.back()->getId());
    }
    // Starts at the hidden bottom symbol. Each symbol's place in the list now gives its row, so
    // those in the example at 250 to 550 fall by 200, and the one at -50 stays.
    for (int row = -1; SlotSprite * symbol : _showSlotSprites) {
        if (const Vec2 place = centerOf(row++); symbol->position() != place) {
            symbol->run(moveTo(kFallTime, place, Ease::BounceOut));
        }
    }
}

} // namespace lumora
