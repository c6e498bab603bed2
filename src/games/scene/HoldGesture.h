#pragma once

#include <functional>

#include "engine/ui/Widget.h"

namespace lumora {

/// Tells a tap on SPIN from a hold. Under a finger that stays, an effect builds up over the button, and its last frame
/// makes the press a hold, even when the finger has slid off by then.
class HoldGesture {
public:
    struct Handlers {
        std::function<bool()> mayHold; ///< Asked when a press begins.
        std::function<void()> onTap;
        std::function<void()> onHold;
    };

    explicit HoldGesture(engine::Node& stage) : _stage(stage) {}

    /// The button stands on a child of the stage.
    void watch(engine::Widget& button, Handlers handlers);
    /// The press under way, if any, comes to nothing more.
    void endPress();

private:
    void _onTouch(engine::TouchPhase phase);
    void _showSpinEffect();
    void _finishWith(const std::function<void()>& handler);

    engine::Node& _stage;
    engine::Widget* _button = nullptr;
    Handlers _handlers;
    bool _isPressOver = false;
};

} // namespace lumora
