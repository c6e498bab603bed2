/*
 * Builds the card of another player and switches it between empty, seated, spinning and done.
 * initLayer() must come before the other calls, as it creates the nodes they use; it ends in
 * leavePlayer(), so a new card starts empty. sitPlayer() fills in the player's data, setEnable()
 * lights or dims the card, and spin(), spinStop() and reset() carry the mini machine through a
 * round.
 */
#include "arena/seats/ArenaSlotCompanionLayer.h"

#include "core/ui/Kit.h"
#include "hall/profile/ProfileDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

struct CardShape {
    Size size;
    const char* picture;
    const char* bankerPicture;
    float nameOverlap; ///< With the ring above it.
    float nameWidth;
    float chipsGap; ///< Above the mini machine.
};

constexpr CardShape kWideCard{{266, 122}, "head-bg-thwartwise.png", "head-bg-thwartwise-J.png", 20, 112, 10};
constexpr CardShape kTallCard{{135, 223}, "head-bg-endways.png", "head-bg-endways-J.png", 15, 118, 5};

constexpr std::uint8_t kDimmed = 168;
constexpr Color kFlagYellow{255, 255, 0};

const CardShape& shapeOf(bool isWide) {
    return isWide ? kWideCard : kTallCard;
}

// Three frames of 0.05 s each, so one turn takes 0.15 s.
Animation turningReels() {
    Animation animation{.frameTime = 0.05s};
    for (const char* picture : {"run-1.png", "run-2.png", "run-3.png"}) {
        animation.frames.push_back(textureCache().frame(picture));
    }
    return animation;
}

} // namespace

void ArenaSlotCompanionLayer::initLayer(SeatDirection direction) {
    // Stored first, because _isWide() reads it for the shape and in both building steps below.
    _direction = direction;
    const CardShape& shape = shapeOf(_isWide());
    setSize(shape.size);
    _card = add(Sprite::fromFile(shape.picture), size().center());
    _addPortrait();
    _addMiniSlotAndChips();

    // The flag starts 100 lower than its place, and 100 to its right on a left-hand seat or 100 to
    // its left on the others.
    const bool isOnTheLeft = direction == SeatDirection::TopLeft || direction == SeatDirection::Left;
    _markPlaces = {
        .flag = {_card->right() - 10, _card->top()},
        .flagApproach = {isOnTheLeft ? 100 : -100, -100},
        .result = _resultStartUnder(*_levelBadge, _ring->x()),
        .resultAnchor = anchors::kTop,
    };
    setTouchMode(TouchMode::Swallow);
    // Lets setOpacity() on the seat dim the card together with what is on it.
    setCascadesOpacity(true);
    leavePlayer();
}

// Leaves the opacity alone: a seat that was empty stays dimmed until setEnable(true).
void ArenaSlotCompanionLayer::sitPlayer(Player* player) {
    _player = player;
    _showFittings(true);
    _nameLabel->setText(player->getName());
    showLevel(player->getLevel());
    showChips(player->getChip());
    _avatar->reset(); // The seat may have been another's until now.
    _avatar->fetch(player->getAvatar(), "_fetchPlayerAvatar");
}

// Once _player is null, onTouchEnded() ignores taps. The reset() is needed for the Done mark too,
// which _showFittings() does not touch.
void ArenaSlotCompanionLayer::leavePlayer() {
    _player = nullptr;
    _showFittings(false);
    for (Label* label : {_nameLabel, _levelLabel, _chipsLabel}) {
        label->setText("");
    }
    _avatar->reset();
    reset();
    setOpacity(kDimmed);
}

// Hiding the Done mark is what lets spin() turn the machine again.
void ArenaSlotCompanionLayer::reset() {
    showBanker(false);
    _miniSlot->stopActions();
    _doneMark->setVisible(false);
}

void ArenaSlotCompanionLayer::setEnable(bool isEnabled) {
    _isEnabled = isEnabled;
    setOpacity(isEnabled ? 255 : kDimmed);
}

// The visible Done mark doubles as the record that this round's spin has stopped, so a late call
// changes nothing. Stopping the old action first keeps repeated calls from running two animations
// at once.
void ArenaSlotCompanionLayer::spin() {
    if (!_doneMark->isVisible()) {
        _miniSlot->stopActions();
        _miniSlot->run(forever(animate(turningReels())));
    }
}

void ArenaSlotCompanionLayer::spinStop() {
    _miniSlot->stopActions();
    _doneMark->setVisible(true);
}

void ArenaSlotCompanionLayer::onTouchEnded(const Touch& /*touch*/) {
    if (_player) {
        rootLayer().add(ProfileDialogLayer::createWithPlayer(_player), kDialogZ);
    }
}

void ArenaSlotCompanionLayer::_paintBankerFrame(bool isShown) {
    const CardShape& shape = shapeOf(_isWide());
    _card->setPicture(isShown ? shape.bankerPicture : shape.picture);
}

void ArenaSlotCompanionLayer::_onFlagDropped(Node& flag) {
    flag.setColor(kFlagYellow);
}

// The name and the avatar are placed from the ring, so the ring comes first. The name hangs by its
// top edge from a point above the ring's bottom: 20 above it on a wide card, 15 on a tall one.
void ArenaSlotCompanionLayer::_addPortrait() {
    const CardShape& shape = shapeOf(_isWide());
    _ring = add(Sprite::fromFile("ring.png"));
    _ring->setPosition(_isWide() ? Vec2{_ring->width() / 2 + 8, height() / 2 + 5}
                                 : Vec2{width() / 2 - 2, height() - _ring->height() / 2 - 5});

    _nameLabel = add(makeText("", 22, kWhite, anchors::kTop), {_ring->x(), _ring->bottom() + shape.nameOverlap});
    _nameLabel->setMaxWidth(shape.nameWidth);
    _avatar = add(AvatarView::create(AvatarView::kSeated), _ring->position());

    _levelBadge = add(Sprite::fromFile("lv.png"));
    _levelBadge->setPosition({_levelBadge->width() / 2 + 3, height() - _levelBadge->height() / 2 + 10});
    _levelLabel = add(_makeLevelLabel(*_levelBadge));
}

// Needs the ring from _addPortrait(), which gives the machine its x on a tall card. The chip icon,
// the amount and the Done mark are placed from the machine in turn, so moving it moves them too.
void ArenaSlotCompanionLayer::_addMiniSlotAndChips() {
    _miniSlot = add(Sprite::fromFile("playtab.png"));
    const Vec2 half = _miniSlot->size().center();
    // On the wide card, 266 across, the machine's right edge lies at 266 - 25 = 241 and its bottom
    // edge at 20.
    _miniSlot->setPosition(_isWide() ? Vec2{width() - 25 - half.x, half.y + 20} : Vec2{_ring->x(), half.y + 15});

    _chipIcon = add(Sprite::fromFile("silver-mini.png"));
    _chipIcon->setPosition(Vec2{_miniSlot->left(), _miniSlot->top() + shapeOf(_isWide()).chipsGap} +
                           _chipIcon->size().center());
    _chipsLabel = add(makeText("", 22, colors::kOrange, anchors::kLeft), {_chipIcon->right(), _chipIcon->y()});
    _chipsLabel->setMaxWidth(_miniSlot->right() + 4 - _chipIcon->right());

    _doneMark = add(Sprite::fromFile("Done.png"));
    _doneMark->setPosition({_miniSlot->x() + _doneMark->width() / 4, _miniSlot->bottom()});
}

// The Done mark is left out because it follows the round, not the player: spinStop() shows it and
// reset() hides it.
void ArenaSlotCompanionLayer::_showFittings(bool areShown) {
    for (Node* fitting : {_levelBadge, _chipIcon, _miniSlot}) {
        fitting->setVisible(areShown);
    }
}

} // namespace lumora
