/*
 * Shows one rise in level, by default the current account's last, and keeps its own copy for
 * init() to read.
 */
#pragma once

#include "hall/levels/LevelCard.h"

namespace lumora {

/// "LEVEL UP".
class LevelupDialogLayer : public LevelCard {
public:
    [[nodiscard]] static LevelupDialogLayer* create(const LevelUp& rise = LevelUp::ofAccount()) {
        return engine::make<LevelupDialogLayer>(rise);
    }

    explicit LevelupDialogLayer(const LevelUp& rise) : _rise(rise) {}
    bool init() override;

private:
    LevelUp _rise;
};

} // namespace lumora
