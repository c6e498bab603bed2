#include "core/ui/TouchMaskLayer.h"

#include "engine/nodes/Particles.h"

namespace lumora {

void TouchMaskLayer::onTouchEnded(const engine::Touch& touch) {
    add(engine::Particles::fromFile("touchEffect.plist"), touch.location);
}

} // namespace lumora
