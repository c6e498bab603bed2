#pragma once

#include <array>
#include <functional>

#include "core/model/Property.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "hall/bar/ExperienceBar.h"

namespace lumora {

/// The strip along the top edge: level and XP, coins, chips and the settings button. It shows the current account
/// when its scene tells it to, and the coins of a purchase as soon as it is credited; it never talks to the server.
/// The compact form is the settings button alone, and ignores every refresh.
class BaseProfileLayer : public engine::ColorLayer {
    LUMORA_PROPERTY(engine::Node*, chipsIcon, ChipsIcon);
    LUMORA_PROPERTY(engine::Label*, chipsLabel, ChipsLabel);
    LUMORA_PROPERTY(engine::Label*, coinsLabel, CoinsLabel);
    /// Null until addBackBtn(). The scene says what a tap on it does.
    LUMORA_PROPERTY(engine::Button*, backBtn, BackBtn);

    static constexpr float kHeight = 63;

    [[nodiscard]] static BaseProfileLayer* create() { return engine::make<BaseProfileLayer>(); }

    void initLayer(bool compact);
    void addBackBtn();

    /// Everything, at once.
    void refresh();
    /// The chips and the coins.
    void refreshChip();
    /// Fills the XP bar, and opens a card for a rise in level.
    void refreshLevel();

    /// The amount that is shown.
    [[nodiscard]] long getChip() const { return _chip; }
    void setChip(long chip);

    /// Where flying chips land, in the space of the bar's parent.
    [[nodiscard]] engine::Vec2 chipsTarget() const { return position() + _chipsIcon->position(); }

protected:
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct TouchArea {
        engine::Rect rect;
        std::function<void()> open;
    };
    struct AmountBox {
        engine::Node* icon;
        engine::Label* label;
        engine::Rect touchRect;
    };

    AmountBox _addAmountBox(std::string_view iconFile, float right);
    void _showCoins();
    [[nodiscard]] const TouchArea* _areaAt(const engine::Touch& touch) const;

    ExperienceBar* _experience = nullptr;
    std::array<TouchArea, 3> _areas;
    bool _isCompact = false;
    long _chip = 0;
};

} // namespace lumora
