#pragma once

#include <string_view>

#include "hall/bar/BaseProfileLayer.h"
#include "hall/lobby/CardRow.h"
#include "hall/lobby/FacebookCorner.h"

namespace lumora {

/// What both halls are made of: the backdrop, the top bar, a shower of chips or coins on arriving, the row of cards,
/// the Facebook corner, the sparkle under the finger, and the music.
class LobbyLayer : public engine::Layer {
protected:
    /// The hall then places the corner, gives the row its band and fills it.
    void _furnish(std::string_view showerFile);

    void onEnter() override;
    void onExit() override;

    /// Claims what begins on the avatar or the row.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchCanceled(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    /// The touch under way began on the row, which keeps it to its end, wherever that is.
    bool _isRowTouch = false;
    BaseProfileLayer* _profileLayer = nullptr;
    CardRow* _row = nullptr;
    FacebookCorner* _corner = nullptr;
};

} // namespace lumora
