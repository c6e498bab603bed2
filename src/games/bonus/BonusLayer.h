#pragma once

#include <array>
#include <functional>

#include "core/ui/DialogBaseLayer.h"
#include "games/bonus/BonusHit.h"

namespace lumora {

/// The mini-game: three boxes, of which the player picks one. It knows nothing of the spin that led to it, and draws
/// its award at random whichever box that is.
class BonusLayer : public DialogBaseLayer {
public:
    [[nodiscard]] static BonusLayer* create() { return engine::make<BonusLayer>(); }

    bool init() override;

    /// Runs once, when the layer has shrunk away.
    void setOnCloseCallbackFunc(std::function<void(BonusAward)> callback);

protected:
    void onEnter() override;
    void _playOpenAction() override;
    void _openActionFinish() override;
    void _playCloseAction() override;

private:
    void _pick();

    std::array<engine::Node*, 3> _boxes{};
    BonusAward _award = BonusAward::None;
};

} // namespace lumora
