#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/Renderer.h"

namespace engine {
namespace {

/// A finger that has moved less is still tapping.
constexpr float kDragThreshold = 10;
/// The share of the finger's way that the row follows beyond its ends.
constexpr float kOverdragShare = 0.3f;
/// The weight of the latest frame in the measured speed.
constexpr float kSpeedResponse = 0.4f;

constexpr int kGlideTag = Agenda::kUntagged - 1; // Clear of the tags that users of the view choose.
constexpr std::string_view kSpeedTimer = "scroll speed";

} // namespace

ScrollView::ScrollView(Axis axis) : _axis(axis) {
    setTouchable(true);
}

void ScrollView::setSize(Size size) {
    Widget::setSize(size);
    arrange();
}

void ScrollView::placeCorner(Node& child, Vec2 lowerLeft) {
    child.setPosition(lowerLeft + (child.position() - child.frame().origin));
}

void ScrollView::_setOffset(float offset) {
    _offset = offset;
    arrange();
}

void ScrollView::jumpTo(float offset) {
    stopAction(kGlideTag);
    _setOffset(offset);
}

void ScrollView::glideTo(float offset, Seconds duration, std::function<void()> onArrival) {
    const auto begin = [this, from = _offset, offset](Node&) {
        return [this, from, offset](float progress) { _setOffset(std::lerp(from, offset, progress)); };
    };
    const auto arrive = [this, onArrival = std::move(onArrival)] {
        _isUnderWay = false;
        if (onArrival) {
            onArrival();
        }
    };
    _isUnderWay = true;
    stopAction(kGlideTag);
    run(sequence(tween(duration, begin, Ease::CubicOut), call(arrive)), kGlideTag);
}

void ScrollView::onEnter() {
    if (_isUnderWay) {
        resume();
    }
}

void ScrollView::onExit() {
    Widget::onExit();
    _isDragged = false;
}

Vec2 ScrollView::_travel(const Touch& touch) const {
    const Vec2 way = toLocal(touch.location) - toLocal(touch.start);
    if (!std::isfinite(way.x + way.y)) { // The view has been scaled to nothing under the finger.
        return {};
    }
    return _axis == Axis::Horizontal ? Vec2(-way.x, way.y) : Vec2(way.y, way.x);
}

bool ScrollView::takesOverTouch(const Touch& touch) {
    const auto [along, across] = _travel(touch);
    if (std::abs(along) < std::max(kDragThreshold, std::abs(across)) || !takesTouchAt(touch.start)) {
        return false;
    }
    if (isPressed()) {
        Widget::onTouchCanceled(touch);
    }
    stopAction(kGlideTag);
    _isDragged = _isUnderWay = true;
    _offsetAtGrab = _offsetLastFrame = _offset;
    _speed = 0;
    everyFrame(kSpeedTimer, [this] { _measureSpeed(); });
    return true;
}

void ScrollView::_measureSpeed() {
    _speed = std::lerp(_speed, _offset - std::exchange(_offsetLastFrame, _offset), kSpeedResponse);
}

void ScrollView::onTouchMoved(const Touch& touch) {
    if (!_isDragged) {
        Widget::onTouchMoved(touch);
        return;
    }
    const float wanted = _offsetAtGrab + _travel(touch).x;
    _setOffset(std::lerp(std::clamp(wanted, 0.0f, scrollRange()), wanted, kOverdragShare));
}

void ScrollView::onTouchEnded(const Touch& touch) {
    _isDragged ? _endDrag() : Widget::onTouchEnded(touch);
}

void ScrollView::onTouchCanceled(const Touch& touch) {
    _isDragged ? _endDrag() : Widget::onTouchCanceled(touch);
}

void ScrollView::_endDrag() {
    _isDragged = false;
    cancelTimer(kSpeedTimer);
    comeToRest(_speed);
}

void ScrollView::drawWithChildren(Renderer& renderer, const DrawState& state) {
    const Rect window({}, size());
    renderer.pushClip(boundsOf(state.toScene, window));
    for (Node* child : children()) {
        if (!intersectionOf(child->frame(), window).isEmpty()) {
            child->render(renderer, {state.toScene, cascadesOpacity() ? state.opacity : 1});
        }
    }
    renderer.popClip();
}

} // namespace engine
