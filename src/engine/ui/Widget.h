#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// A node that takes, and swallows, the touches that begin on it, unless it is disabled, untouchable, hidden or
/// under a hidden ancestor. By itself it is a panel that only groups, and is not touchable.
class Widget : public Node {
public:
    /// A release outside the widget is Canceled, and so is a drag that a page view or list takes over.
    void onTouch(std::function<void(TouchPhase)> handler);
    /// Shorthand for a handler that acts on Ended alone.
    void onTap(std::function<void()> handler);

    [[nodiscard]] bool isEnabled() const;
    void setEnabled(bool isEnabled);
    [[nodiscard]] bool isTouchable() const;
    void setTouchable(bool isTouchable);
    /// Only a look: a widget that is not bright shows its dim picture, or without one is greyed.
    [[nodiscard]] bool isBright() const;
    void setBright(bool isBright);
};

} // namespace engine
