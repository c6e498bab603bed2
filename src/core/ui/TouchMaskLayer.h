#pragma once

#include "engine/scene/Layer.h"

namespace lumora {

/// Sparkles where a touch ends, without taking the touch from what lies below.
class TouchMaskLayer : public engine::ColorLayer {
public:
    [[nodiscard]] static TouchMaskLayer* create() { return engine::make<TouchMaskLayer>(); }

    TouchMaskLayer() { setTouchMode(engine::TouchMode::Share); }

protected:
    void onTouchEnded(const engine::Touch& touch) override;
};

} // namespace lumora
