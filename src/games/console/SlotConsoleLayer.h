#pragma once

#include "core/model/Property.h"
#include "engine/scene/Layer.h"
#include "games/console/Portrait.h"
#include "games/console/SpinButton.h"

namespace lumora {

/// The strip along the bottom of a single-player machine. It decides nothing about play: the scene says what its
/// buttons do and what it shows. By itself it only opens the player's profile.
class SlotConsoleLayer : public engine::ColorLayer {
    LUMORA_PROPERTY(engine::Label*, winLabel, WinLabel);
    LUMORA_PROPERTY(engine::Label*, totalBetLabel, TotalBetLabel);
    LUMORA_PROPERTY(engine::Label*, lineLabel, LineLabel);
    LUMORA_PROPERTY(engine::Label*, betLabel, BetLabel);
    LUMORA_PROPERTY(engine::Node*, winPanel, WinPanel);
    LUMORA_PROPERTY(SpinButton*, spinBtn, SpinBtn);
    LUMORA_PROPERTY(engine::Button*, betMaxBtn, BetMaxBtn);
    LUMORA_PROPERTY(engine::Button*, addLineBtn, AddLineBtn);
    LUMORA_PROPERTY(engine::Button*, reduceLineBtn, ReduceLineBtn);
    LUMORA_PROPERTY(engine::Button*, addBetBtn, AddBetBtn);
    LUMORA_PROPERTY(engine::Button*, reduceBetBtn, ReduceBetBtn);

    static constexpr int kUnchanged = -1;

    [[nodiscard]] static SlotConsoleLayer* create() { return engine::make<SlotConsoleLayer>(); }

    void initLayer();

    /// A negative amount leaves its label as it is.
    void refresh(int lines, int betPerLine, int totalBet, int win);
    /// The five buttons that set the stake; never SPIN. They cannot be enabled under the faces STOP and FREE.
    void setEnabled(bool isEnabled);
    /// FREE disables the stake. Leaving a state enables nothing by itself.
    void setSpinState(SpinState state);
    /// The badge on SPIN, which hides at 0.
    void setSpinBonusTimes(int times);

protected:
    bool onTouchBegan(const engine::Touch& touch) override { return _avatarPanel->contains(touch.location); }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    struct Stepper {
        engine::Button* minus;
        engine::Button* plus;
        engine::Label* value;
    };

    void _addWinPanel();
    void _addSpinButton();
    void _addTotalBet();
    void _addSteppers();
    Stepper _addStepper(std::string_view caption, float x, float anchorX);
    void _addBadge();

    engine::Node* _avatarPanel = nullptr;
    Portrait* _portrait = nullptr;
    engine::Label* _bonusTimesLabel = nullptr;
    SpinState _spinState = SpinState::Ready;
};

} // namespace lumora
