#pragma once

#include <string_view>

#include "core/model/Slot.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Layer.h"
#include "hall/lobby/TileArt.h"

namespace lumora {

enum class SlotStatus : int { Locked = 0, Open = 1 };

[[nodiscard]] inline SlotStatus statusOf(const Slot& slot) {
    return slot.getLock() == 0 ? SlotStatus::Open : SlotStatus::Locked;
}

/// What the tiles of both halls have in common: a background layer, the figure and title that lag behind a drag, and
/// a layer for the status badge.
class MachineTile : public engine::ColorLayer {
    LUMORA_PROPERTY(SceneId, id, Id);
    LUMORA_PROPERTY(int, unlockLevel, UnlockLevel, 1);

    bool init() override;

    [[nodiscard]] engine::Node* getForegroundLayer() const { return _foregroundLayer; }
    [[nodiscard]] SlotStatus getStatus() const { return _status; }

    /// Tells on the host why a locked machine cannot be played.
    void explainLock(engine::Node& host) const;

protected:
    explicit MachineTile(SceneId id) : _id(id) {}

    /// Stands the figure on the lower edge of the tile's backdrop, which lies at that height of the tile.
    void setForeground(const TileArt& art, float backdropBottom);
    void setTitle(const TileArt& art);
    /// Stores the status and shows its picture as the badge, which the first call places.
    void _showStatus(SlotStatus status, std::string_view badgeFile, engine::Vec2 position);

    engine::Node* _backgroundLayer = nullptr;

private:
    engine::Node* _foregroundLayer = nullptr;
    engine::Sprite* _statusBadge = nullptr;
    SlotStatus _status = SlotStatus::Locked;
};

} // namespace lumora
