/*
 * Turns raw touches into the phases Began, Moved, Ended and Canceled for a single handler.
 * takesTouchAt decides at each step whether the finger counts as on the widget, and _report stores
 * the pressed state before it calls the handler, which can thus read the new one.
 */
#include "engine/ui/Widget.h"

namespace engine {
namespace {

// Each clip area is tested in its own ancestor's coordinates. The walk starts at the parent, so
// the node's own clip area does not count.
bool isClippedAway(const Node& node, Vec2 scenePoint) {
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (const auto clip = ancestor->clipArea(); clip && !clip->contains(ancestor->toLocal(scenePoint))) {
            return true;
        }
    }
    return false;
}

} // namespace

Widget::Widget() {
    setTouchMode(TouchMode::Swallow);
}

void Widget::onTap(std::function<void()> handler) {
    onTouch([handler = std::move(handler)](TouchPhase phase) {
        if (phase == TouchPhase::Ended && handler) {
            handler();
        }
    });
}

bool Widget::takesTouchAt(Vec2 scenePoint) const {
    return _isEnabled && _isTouchable && isShown() && contains(scenePoint) && !isClippedAway(*this, scenePoint);
}

bool Widget::onTouchBegan(const Touch& touch) {
    if (!takesTouchAt(touch.location)) {
        return false;
    }
    _report(TouchPhase::Began, true);
    return true;
}

void Widget::onTouchMoved(const Touch& touch) {
    // Sliding off releases the press, and sliding back on restores it.
    _report(TouchPhase::Moved, takesTouchAt(touch.location));
}

void Widget::onTouchEnded(const Touch& touch) {
    _report(takesTouchAt(touch.location) ? TouchPhase::Ended : TouchPhase::Canceled, false);
}

void Widget::onTouchCanceled(const Touch& /*touch*/) {
    _report(TouchPhase::Canceled, false);
}

void Widget::_report(TouchPhase phase, bool isPressed) {
    _isPressed = isPressed;
    if (const auto handler = _handler) { // A copy, which lives on when the handler replaces itself.
        handler(phase);
    }
}

} // namespace engine
