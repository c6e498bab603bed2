#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Seconds kCoastTime = 0.8s;
/// A list that is let go covers as much as it would in so many frames at its speed.
constexpr float kCoastFrames = 16;
/// For a coast that an end of the list cuts short.
constexpr Seconds kStopTime = 0.3s;

} // namespace

void ListView::setItemGap(float gap) {
    _gap = gap;
    arrange();
}

void ListView::addItem(Widget* item) {
    add(item);
    arrange();
}

void ListView::removeItems() {
    removeChildren();
    jumpTo(0);
}

float ListView::scrollRange() const {
    float length = -_gap;
    for (const Node* item : children()) {
        length += item->height() + _gap;
    }
    return std::max(length - height(), 0.0f);
}

void ListView::arrange() {
    float top = height() + offset();
    for (Node* item : children()) {
        placeCorner(*item, {(width() - item->width()) / 2, top - item->height()});
        top -= item->height() + _gap;
    }
}

void ListView::comeToRest(float speed) {
    const float wanted = offset() + speed * kCoastFrames;
    const float target = std::clamp(wanted, 0.0f, scrollRange());
    glideTo(std::round(target), target == wanted ? kCoastTime : kStopTime);
}

/// A finger on a coasting list stops it.
bool ListView::onTouchBegan(const Touch& touch) {
    if (takesTouchAt(touch.location)) {
        comeToRest(0);
    }
    return ScrollView::onTouchBegan(touch);
}

} // namespace engine
