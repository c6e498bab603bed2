/*
 * Moves a row of cards under the finger and brings it to rest at a card. press() shrinks the tap
 * area it hits, drag() moves the row and shifts the foregrounds the other way, and release() or
 * letGo() ends the touch with a snap if the row has moved. The row's x is 0 at its start and falls
 * to _leftmostX() at its end; resistance and snapping both measure from these two limits.
 */
#include "hall/lobby/CardRow.h"

#include <algorithm>
#include <cmath>

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kMargin = 118;
constexpr float kGap = 40;
constexpr float kStep = CardRow::kCardWidth + kGap;

constexpr float kShortestDrag = 5;
constexpr float kDragToNextCard = 100;
constexpr float kFarthestLag = 30;

constexpr float kPressedScale = 0.95f;
constexpr Seconds kPressTime = 0.1s;
constexpr Seconds kSnapTime = 0.3s;

} // namespace

void CardRow::setBand(float bottom, float top) {
    _bandBottom = bottom;
    _bandTop = top;
}

void CardRow::addCard(Node* card, float y, Node* foreground) {
    // Cards stand 303 apart, so the first three begin at 118, 421 and 724.
    add(card, {kMargin + static_cast<float>(_cardCount++) * kStep, y});
    // The row is never narrower than the screen, which keeps _leftmostX() at or below 0, as the
    // clamp in _restingX() requires.
    setSize({std::max(visibleSize().width, card->x() + kCardWidth + kMargin), height()});
    if (foreground) {
        _foregrounds.push_back(foreground);
    }
}

void CardRow::addTapArea(Node* area, std::function<void()> onTap) {
    _tapAreas.push_back({area, std::move(onTap)});
}

bool CardRow::covers(Vec2 scenePoint) const {
    return Rect(0, _bandBottom, width(), _bandTop - _bandBottom).contains(toLocal(scenePoint)) &&
           !(_excluded && _excluded->contains(scenePoint));
}

const CardRow::TapArea* CardRow::_tapAreaAt(Vec2 scenePoint) const {
    // By its frame, which does not shrink away from under the finger.
    const auto found = std::ranges::find_if(_tapAreas, [scenePoint](const TapArea& area) {
        return area.node->frame().contains(area.node->parent()->toLocal(scenePoint));
    });
    return found == _tapAreas.end() || !covers(scenePoint) ? nullptr : &*found;
}

void CardRow::press(const Touch& touch) {
    _letGoOfPressed();
    if (const TapArea* area = _tapAreaAt(touch.location)) {
        _pressed = area->node;
        _pressed->run(scaleTo(kPressTime, kPressedScale));
    }
}

void CardRow::drag(const Touch& touch) {
    _letGoOfPressed();
    if (covers(touch.location)) {
        const float dx = _resisted(touch.location.x - touch.previous.x);
        // A snap that is still running would pull against the finger.
        stopActions();
        setX(x() + dx);
        _shiftForegrounds(-dx);
        _hasMoved = true;
    }
}

void CardRow::release(const Touch& touch) {
    letGo(touch);
    const TapArea* area = _tapAreaAt(touch.location);
    // Only the sideways distance counts, from the start of the touch to its end.
    if (area && std::abs(touch.location.x - touch.start.x) < kShortestDrag) {
        playButtonTap();
        area->onTap();
    }
}

void CardRow::letGo(const Touch& touch) {
    _letGoOfPressed();
    if (std::exchange(_hasMoved, false)) {
        _snap(touch.location.x - touch.start.x);
    }
}

void CardRow::_letGoOfPressed() {
    if (Node* pressed = std::exchange(_pressed, nullptr)) {
        pressed->run(scaleTo(kPressTime, 1));
    }
}

float CardRow::_leftmostX() const {
    return visibleSize().width - width();
}

float CardRow::_resisted(float dx) const {
    constexpr float kLeastShare = 0.1f;
    const float beyondEnd = dx > 0 ? x() : _leftmostX() - x();
    const float reach = visibleSize().width / 6;
    // Up to the end the row follows fully, then ever less. On a screen 1200 wide the reach is 200:
    // 100 beyond the end halves the movement, and from 180 on a tenth is left. Dragging back
    // inwards is not slowed.
    return beyondEnd < 0 ? dx : dx * std::max(kLeastShare, 1 - beyondEnd / reach);
}

void CardRow::_shiftForegrounds(float shift) {
    for (Node* foreground : _foregrounds) {
        foreground->stopActions();
        const float x = foreground->x();
        // Each step covers a third of the shift, cut to the room left, so the lag nears 30 without
        // passing it: a shift of 12 moves art at 0 to 4, and art at 24 only to 26.
        foreground->setX(x + std::clamp(shift, -kFarthestLag - x, kFarthestLag - x) / 3);
    }
}

float CardRow::_restingX(float dragged) const {
    if (x() > 0 || x() < _leftmostX()) {
        return std::clamp(x(), _leftmostX(), 0.0f);
    }
    // These are the card stops on either side: at -400 they are -303 and -606, the latter held
    // back by the row's end.
    const float towardsStart = -std::floor(-x() / kStep) * kStep;
    const float towardsEnd = std::max(-std::ceil(-x() / kStep) * kStep, _leftmostX());
    if (std::abs(dragged) < kShortestDrag) {
        return towardsStart - x() < x() - towardsEnd ? towardsStart : towardsEnd;
    }
    // A long drag goes on in its direction, and a short one comes back.
    return (dragged < 0) == (std::abs(dragged) >= kDragToNextCard) ? towardsEnd : towardsStart;
}

void CardRow::_snap(float dragged) {
    run(moveTo(kSnapTime, {_restingX(dragged), y()}, Ease::BounceOut));
    for (Node* foreground : _foregrounds) {
        foreground->run(moveTo(kSnapTime, {}, Ease::BackOut));
    }
}

void addCardShadow(Node& card, std::string_view file) {
    Node* shadow = Sprite::fromFile(file);
    // Leaves a gap of 5 between the card's lower edge and the shadow's top.
    card.add(shadow, {CardRow::kCardWidth / 2, -(shadow->height() / 2 + 5)});
}

} // namespace lumora
