#pragma once

#include "engine/nodes/Sprite.h"
#include "slot/model/SlotSpriteDescription.h"

namespace lumora {

/// One symbol on a reel.
class SlotSprite : public engine::Sprite {
    LUMORA_PROPERTY(int, id, Id);
    LUMORA_PROPERTY(SlotSpriteType, type, Type);
    LUMORA_PROPERTY(bool, isStopTarget, IsStopTarget); ///< The server chose it for the current spin.

    SlotSprite(const SlotSpriteDescription& description, engine::SpriteFrame frame);

    /// Null when no loaded sheet has its frame.
    [[nodiscard]] static SlotSprite* createWithDescription(const SlotSpriteDescription& description);

    // The glow of a winning symbol.
    void startAnimation();
    void stopAnimation();
};

} // namespace lumora
