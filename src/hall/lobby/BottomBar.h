#pragma once

#include "hall/lobby/ChipBonus.h"

namespace lumora {

/// The hall's "TOURNAMENT", chip bonus and "STORE". The hall hands it the touches.
class BottomBar : public engine::Node {
public:
    [[nodiscard]] static BottomBar* create(engine::Node& hall, BaseProfileLayer& topBar) {
        return engine::make<BottomBar>(hall, topBar);
    }

    BottomBar(engine::Node& hall, BaseProfileLayer& topBar) : _hall(hall), _topBar(topBar) {}
    bool init() override;

    /// All that can be touched, in the hall's space.
    [[nodiscard]] engine::Rect touchArea() const { return _bonus->frame(); }

    /// Whether a touch that begins there is the bar's.
    [[nodiscard]] bool claims(engine::Vec2 scenePoint) const;
    /// Acts on a touch that has ended there, if that is on the bar.
    void tap(engine::Vec2 scenePoint);

private:
    enum class Area { None, Bonus, Tournament, Store };
    struct Wing;

    void _addWing(const Wing& wing);
    [[nodiscard]] Area _areaAt(engine::Vec2 scenePoint) const;

    engine::Node& _hall;
    BaseProfileLayer& _topBar;
    ChipBonus* _bonus = nullptr;
};

} // namespace lumora
