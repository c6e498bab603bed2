#pragma once

#include "core/ui/ApiClient.h"
#include "engine/nodes/Sprite.h"
#include "hall/bar/BaseProfileLayer.h"

namespace lumora {

/// The hall's "SPECIAL BONUS", on the plaque in the middle of the bottom bar: chips to collect four times, the first at
/// once and the others after a countdown. It is the picture that holds the plaque, placed in the hall's space.
class ChipBonus : public engine::Sprite {
public:
    ChipBonus(engine::Node& hall, BaseProfileLayer& bar) : _hall(hall), _bar(bar) {}
    bool init() override;

    [[nodiscard]] bool isOnPlaque(engine::Vec2 scenePoint) const;
    /// Does nothing unless a bonus is ready and none is being collected.
    void collectBonus();

private:
    void _refreshBonusStatus();
    void _bonusCountDown();
    void _showGlow(bool isShown);
    void _takeBonus(const Json& detail);

    engine::Node& _hall;
    BaseProfileLayer& _bar;
    engine::Label* _caption = nullptr;
    engine::Label* _countdown = nullptr;
    engine::Label* _title = nullptr;
    engine::Sprite* _progress = nullptr;
    engine::Weak<engine::Node> _glow;
    bool _isCollecting = false; ///< From the request to its reply.
    ApiClient _api{_hall};
};

} // namespace lumora
