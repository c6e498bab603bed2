#pragma once

// A reel is a window on a strip of symbols, which is always listed from the bottom up. At rest the strip fills the
// rows and has one hidden symbol at each end. While it rolls, it moves a fixed distance in every frame, and whenever a
// symbol has left the window a new one joins the far end: the next stop target if there is one, else a random filler.
//
// Rolling moves the symbols, by whole points. The drop-in and the bounces move only the node that carries them, so
// neither can take the symbols out of their rows.

#include <deque>
#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "slot/model/SlotMachineConfiguration.h"
#include "slot/model/SlotPayTable.h"
#include "slot/reel/SlotSprite.h"

namespace lumora {

class SlotReel : public engine::Layer {
    /// The special types of which the reel gets no more fillers until it next starts.
    LUMORA_PROPERTY(PerType<bool>, noMoreSymbols, NoMoreSymbols);

    SlotReel(const SlotMachineConfiguration* configuration, const SlotPayTable* payTable);

    /// The configuration must have a normal symbol.
    [[nodiscard]] static SlotReel* create(const SlotMachineConfiguration* configuration, const SlotPayTable* payTable);

    /// Fills the reel, which must have its size, and drops the symbols in from above.
    void addSlotSprites();

    /// Down or up. Does nothing while the reel rolls.
    void start(SlotDirection direction);
    /// The configured symbols, bottom row first, on which the next stop() is to end.
    void setStopSlotSpriteIds(const std::vector<int>& ids) { _stopSlotSpriteIds.assign(ids.begin(), ids.end()); }
    /// Does nothing unless the reel rolls freely.
    void stop(SlotStopMode mode);

    /// From the start until the stop motion has ended.
    [[nodiscard]] bool isRolling() const { return _phase != Phase::Idle; }
    /// From stop() until then.
    [[nodiscard]] bool isStopping() const { return _phase == Phase::Stopping || isBouncing(); }
    /// During the stop motion, when what the reel shows is settled.
    [[nodiscard]] bool isBouncing() const { return _phase == Phase::Bouncing; }

    // The glowing frame of a reel that may complete a set.
    void startAnimation();
    void stopAnimation();

    /// Blinks and bursts those of the symbols that it shows, and lets the ones above them and new ones fall into the
    /// gaps. When it shows none of them nothing happens, and `done` is called at once.
    void zephyr(RefList<SlotSprite> eliminated, std::function<void()> done);
    /// Whether the symbol is on this reel's strip, which is what zephyr() clears of it.
    [[nodiscard]] bool holds(const SlotSprite& symbol) const { return symbol.parent() == _carrier; }

    [[nodiscard]] int rowCount() const { return static_cast<int>(_showSlotSprites.size()) - kHiddenSymbols; }
    /// Row 0 is the bottom one.
    [[nodiscard]] SlotSprite* symbolAt(int row) const { return _showSlotSprites[row + 1]; }
    /// Where the symbol of that row rests.
    [[nodiscard]] engine::Vec2 centerOf(int row) const;
    /// The fillers that have joined the strip, less all the symbols that have rolled off it.
    [[nodiscard]] SymbolCounts getSymbolCountsInReel() const { return _symbolCountsInReel; }
    /// What the rows show.
    [[nodiscard]] SymbolCounts getValidSymbolCounts() const;

private:
    enum class Phase { Idle, Rolling, Stopping, Bouncing };
    static constexpr int kHiddenSymbols = 2;

    [[nodiscard]] bool _movesDown() const { return _direction == SlotDirection::Down; }
    /// That far along the way that the symbols move.
    [[nodiscard]] engine::Vec2 _ahead(float distance) const { return {0, _movesDown() ? -distance : distance}; }
    /// How far the symbol's leading edge is from the edge of the window that it moves towards.
    [[nodiscard]] float _distanceToEdge(const SlotSprite& symbol) const;

    void _accelerate();
    void _update();
    void _roll();
    void _replace(SlotSprite* leaving);
    /// The symbol next to the one that will be hidden beyond that edge.
    [[nodiscard]] const SlotSprite& _edgeSymbol() const { return *symbolAt(_movesDown() ? 0 : rowCount() - 1); }
    [[nodiscard]] bool _hasReachedStop() const;
    void _land();
    [[nodiscard]] engine::Action _bounces() const;

    [[nodiscard]] SlotSprite* _makeNextSymbol();
    [[nodiscard]] SlotSprite* _makeFiller();
    [[nodiscard]] SlotSprite* _makeSymbol(const SlotSpriteDescription& description);
    void _appendAbove(SlotSprite* symbol);
    void _prependBelow(SlotSprite* symbol);
    void _discard(SlotSprite* symbol);
    void _refill(const RefList<SlotSprite>& eliminated);

    engine::Ref<const SlotMachineConfiguration> _slotConfiguration;
    engine::Ref<const SlotPayTable> _slotPayTable;
    engine::Node* _carrier;
    RefList<SlotSprite> _showSlotSprites;
    float _symbolHeight = 0;
    SymbolCounts _symbolCountsInReel;

    Phase _phase = Phase::Idle;
    int _speed = 0; ///< Points a frame.
    SlotDirection _direction = SlotDirection::Down;
    SlotStopMode _stopMode = SlotStopMode::Bounce;
    bool _hasStopTargets = false;
    std::deque<int> _stopSlotSpriteIds; ///< Those that have yet to join the strip.
};

} // namespace lumora
