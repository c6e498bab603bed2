#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A node that takes, and swallows, the touches that begin on it, unless it is disabled, untouchable, hidden or
/// under a hidden ancestor, or clipped away there. By itself it is a panel that only groups, and is not touchable.
class Widget : public Node {
public:
    Widget();

    /// A release outside the widget, or after it was disabled or hidden, is Canceled, and so is a drag that a page view
    /// or list takes over. The handler may remove the widget or replace itself.
    void onTouch(std::function<void(TouchPhase)> handler) { _handler = std::move(handler); }
    /// Shorthand for a handler that acts on Ended alone.
    void onTap(std::function<void()> handler);

    [[nodiscard]] bool isEnabled() const { return _isEnabled; }
    void setEnabled(bool isEnabled) { _isEnabled = isEnabled; }
    [[nodiscard]] bool isTouchable() const { return _isTouchable; }
    void setTouchable(bool isTouchable) { _isTouchable = isTouchable; }
    /// Only a look: a widget that is not bright shows its dim picture, or without one is greyed.
    [[nodiscard]] bool isBright() const { return _isBright; }
    virtual void setBright(bool isBright) { _isBright = isBright; }

    /// The finger came down on it, and a release now would be a tap.
    [[nodiscard]] bool isPressed() const { return _isPressed; }

protected:
    void onExit() override { _isPressed = false; }
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCanceled(const Touch& touch) override;

    [[nodiscard]] bool takesTouchAt(Vec2 scenePoint) const;

private:
    void _report(TouchPhase phase, bool isPressed);

    std::function<void(TouchPhase)> _handler;
    bool _isEnabled = true;
    bool _isTouchable = false;
    bool _isBright = true;
    bool _isPressed = false;
};

} // namespace engine
