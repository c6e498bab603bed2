#pragma once

#include "arena/overlays/RoundOverlay.h"

namespace lumora {

/// Tells how the round went, in words that pop up over a backdrop. It swallows every touch, and a tap closes it early.
class ResultOverlay : public RoundOverlay {
protected:
    ResultOverlay(const char* sound, std::uint8_t dimming, engine::Seconds stay);

    void onTouchEnded(const engine::Touch& /*touch*/) override { _close(); }

    void _playOpenAction() override;
    void _playCloseAction() override;
    virtual void _onWordsPop() {}

    void _addWords(std::string_view picture, engine::Vec2 position = {});

private:
    const char* _sound;
    engine::Node* _words = nullptr;
};

/// 2.6 s when left alone.
class ArenaSlotWinLayer : public ResultOverlay {
public:
    [[nodiscard]] static ArenaSlotWinLayer* create() { return engine::make<ArenaSlotWinLayer>(); }

    ArenaSlotWinLayer();
    bool init() override;
};

/// 3.2 s when left alone.
class ArenaSlotLoseLayer : public ResultOverlay {
public:
    [[nodiscard]] static ArenaSlotLoseLayer* create() { return engine::make<ArenaSlotLoseLayer>(); }

    ArenaSlotLoseLayer();
    bool init() override;
};

/// 2.6 s when left alone.
class ArenaSlotDrawLayer : public ResultOverlay {
public:
    [[nodiscard]] static ArenaSlotDrawLayer* create() { return engine::make<ArenaSlotDrawLayer>(); }

    ArenaSlotDrawLayer();
    bool init() override;

protected:
    void _onWordsPop() override;
};

} // namespace lumora
