#pragma once

#include "engine/text/Label.h"
#include "hall/lobby/MachineTile.h"

namespace lumora {

/// A single-player machine's tile in the hall. It only draws; the row takes its touches.
class SlotIconLayer : public MachineTile {
public:
    [[nodiscard]] static SlotIconLayer* create(SceneId id) { return engine::make<SlotIconLayer>(id); }

    explicit SlotIconLayer(SceneId id) : MachineTile(id) {}

    /// Once the tile has its size. The machine must have art.
    void dressOn();
    /// After dressOn().
    void setStatus(SlotStatus status);

private:
    /// Returns the backdrop's lower edge.
    float setBackground(std::string_view file);

    engine::Node* _plate = nullptr;
    engine::Label* _statusLabel = nullptr;
};

} // namespace lumora
