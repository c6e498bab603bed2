#pragma once

// A table has five seats: the player's own console, and a card for each of the others. The seats decide nothing about
// a round; they show what the table tells them, and open a profile or the help when they are tapped.

#include "core/model/Property.h"
#include "engine/scene/Layer.h"
#include "engine/text/Label.h"

namespace lumora {

/// What the table does to any seat.
class ArenaSeat : public engine::Layer {
    /// What the seat's last spin won.
    LUMORA_PROPERTY(int, currentSpinResult, CurrentSpinResult);

    [[nodiscard]] virtual bool hasPlayer() const = 0;

    void showChips(long chips);
    void showLevel(int level);
    /// Where coins fly from and to: the chip amount's point in the scene, once the table has slid in.
    [[nodiscard]] engine::Vec2 chipPoint() const { return position() + _chipsLabel->position(); }

    /// The frame passes from seat to seat while a banker is chosen, and the flag drops on the one that is.
    void showBankerFrame(bool isShown);
    void showBankerFlag(bool isShown);
    void showBanker(bool isShown);
    [[nodiscard]] bool getIsShowBankerFrame() const { return _isShowBankerFrame; }

    /// Floats the round's gain or loss over the avatar for 3.6 s.
    void showGameResult(int result);

protected:
    /// Where the marks of a round go, in the seat's space.
    struct MarkPlaces {
        engine::Vec2 flag;
        engine::Vec2 flagApproach; ///< From its place to where it starts.
        engine::Vec2 result;       ///< Where the result starts to float up.
        engine::Vec2 resultAnchor;
    };

    [[nodiscard]] static engine::Label* _makeLevelLabel(const engine::Node& tag);
    /// A result that starts there, with its top at x, comes to rest just under the level tag, which stays readable.
    [[nodiscard]] static engine::Vec2 _resultStartUnder(const engine::Node& tag, float x);

    virtual void _paintBankerFrame(bool isShown) = 0;
    virtual void _onFlagDropped(engine::Node& flag) = 0;

    engine::Label* _chipsLabel = nullptr;
    engine::Label* _levelLabel = nullptr;
    MarkPlaces _markPlaces;

private:
    engine::Node* _bankerFlag = nullptr;
    bool _isShowBankerFrame = false;
};

} // namespace lumora
