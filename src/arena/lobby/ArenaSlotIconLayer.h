#pragma once

#include "engine/text/Label.h"
#include "hall/lobby/MachineTile.h"

namespace lumora {

/// An arena machine's tile: its art and entry price in an upper area, and its season in a lower one. It only draws;
/// the row takes its touches.
class ArenaSlotIconLayer : public MachineTile {
public:
    [[nodiscard]] static ArenaSlotIconLayer* create(SceneId id) { return engine::make<ArenaSlotIconLayer>(id); }

    explicit ArenaSlotIconLayer(SceneId id) : MachineTile(id) {}
    bool init() override;

    /// Once the tile has its size, and before all else. The machine must have art.
    void dressOn();

    void setStatus(SlotStatus status);
    void setEntryPrice(int price);
    [[nodiscard]] int getEntryPrice() const { return _entryPrice; }

    /// The season area shows either an award that waits, or the rank badge.
    void showAward() { _setAwardShown(true); }
    void hideAward() { _setAwardShown(false); }
    [[nodiscard]] bool hasAward() const { return _awardBadge->isVisible(); }

    [[nodiscard]] engine::Node* getBackgroundUpLayer() const { return _upperArea; }
    [[nodiscard]] engine::Node* getBackgroundBottomLayer() const { return _lowerArea; }

private:
    /// `pivot` is the point that it shrinks towards under the finger.
    engine::Node* _addArea(engine::Rect area, engine::Vec2 pivot, int z);
    void _addSeasonArea(std::string_view picture);
    void _addRankBadge();
    void _addShine();
    void _addPriceCard(float top);
    void _setAwardShown(bool isShown);

    int _entryPrice = 0;
    engine::Node* _upperArea = nullptr;
    engine::Node* _lowerArea = nullptr;
    engine::Node* _priceCard = nullptr;
    engine::Label* _priceLabel = nullptr;
    engine::Node* _awardBadge = nullptr;
    engine::Node* _rankBadge = nullptr;
    engine::Sprite* _shine = nullptr;
};

} // namespace lumora
