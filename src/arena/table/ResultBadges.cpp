/*
 * The own win pops up over the reels first, and its label doubles as the sign that there is
 * something to deal. Dealing then gives each badge a growing delay, starts all the actions at once
 * and returns the total, which the caller has to wait out itself. Amounts lie one layer above
 * their badges and travel to the same point.
 */
#include "arena/table/ResultBadges.h"

#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"
#include "rules/Machines.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kBadgePicture = "N-BG.png";
constexpr int kBadgeZ = 10;
constexpr int kAmountZ = 11;
constexpr float kWidestAmount = 180;

// 5/16 - 8/16 puts the label 3/16 of the machine's height off the window's middle, on the negative
// side.
constexpr Vec2 kOwnWinFromMiddle{0, rules::kMachineHeight*(5.0 / 16 - 0.5)};
constexpr Vec2 kOwnBadgeInset{60, 10};
constexpr float kBadgeInset = 20;

constexpr Seconds kPopTime = 0.1s;
constexpr Seconds kFirstDeal = 1s;
constexpr Seconds kDealInterval = 0.4s;
constexpr Seconds kSlideTime = 0.2s;

Label* makeAmount(int win) {
    Label* label = Label::bitmap(std::to_string(std::max(win, 0)), "N-P-export.fnt"); // The font has only digits.
    label->setMaxWidth(kWidestAmount);
    return label;
}

} // namespace

void ResultBadges::showOwnWin(int win) {
    clear();
    _ownWinLabel = add(makeAmount(win), _window.origin + _window.size.center() + kOwnWinFromMiddle, kAmountZ);
    _ownWinLabel->setScale(0);
    _ownWinLabel->run(scaleTo(kPopTime, 1));
}

Seconds ResultBadges::deal(bool hasOwnBadge, const Seating::Cards& cards) {
    // With an own badge and two playing cards, the badges start at 1, 1.4 and 1.8 seconds and the
    // result is 2.2, by when the last slide of 0.2 seconds is over.
    Seconds wait = kFirstDeal;
    if (!_ownWinLabel) {
        return wait;
    }
    if (hasOwnBadge) {
        _dealOwn(wait);
        wait += kDealInterval;
    }
    for (const ArenaSlotCompanionLayer* card : cards) {
        if (isPlaying(*card)) {
            _dealTo(*card, wait);
            wait += kDealInterval;
        }
    }
    return wait;
}

void ResultBadges::clear() {
    removeChildren();
    // The label was one of the children, so the pointer must not outlive them.
    _ownWinLabel = nullptr;
}

void ResultBadges::_dealOwn(Seconds wait) {
    Sprite* badge = Sprite::fromFile(kBadgePicture);
    add(badge, _window.origin + badge->size().center() + kOwnBadgeInset, kBadgeZ)->setOpacity(0);
    badge->run(sequence(delay(wait), fadeIn(kSlideTime)));
    // The amount is already visible, so it only moves onto the badge that fades in.
    _ownWinLabel->run(sequence(delay(wait), moveTo(kSlideTime, badge->position())));
}

void ResultBadges::_dealTo(const ArenaSlotCompanionLayer& card, Seconds wait) {
    const Vec2 start = card.miniSlotPoint();
    Node* badge = add(Sprite::fromFile(kBadgePicture), start, kBadgeZ);
    Node* amount = add(makeAmount(card.getCurrentSpinResult()), start, kAmountZ);
    const Action slideOut = together(fadeIn(kSlideTime), moveTo(kSlideTime, _restingPoint(card, *badge)));
    for (Node* part : {badge, amount}) {
        part->setOpacity(0);
        part->run(sequence(delay(wait), slideOut));
    }
}

/// Inside the edge of the window that faces the card.
Vec2 ResultBadges::_restingPoint(const ArenaSlotCompanionLayer& card, const Node& badge) const {
    // Half the badge plus the margin: one 60 wide has its middle 30 + 20 = 50 from the edge.
    const Vec2 inset = badge.size().center() + Vec2(kBadgeInset, kBadgeInset);
    switch (card.getSeatDirection()) {
    case SeatDirection::Left: return {_window.origin.x + inset.x, badge.y()};
    case SeatDirection::Right: return {_window.end().x - inset.x, badge.y()};
    default: return {card.x() + card.width() / 2, _window.end().y - inset.y};
    }
}

} // namespace lumora
