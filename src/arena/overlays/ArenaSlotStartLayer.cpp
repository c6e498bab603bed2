/*
 * Builds the picture in the content node and parks the two words just outside opposite edges of
 * the screen. Opening and closing slide the words by the same distance: the first slide centres
 * them, the second sends them on towards the far edge. Meanwhile the content pops in from scale 0
 * and later shrinks back to it.
 */
#include "arena/overlays/ArenaSlotStartLayer.h"

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Seconds kSlideTime = 0.2s;
constexpr float kWordOverlap = 30;

} // namespace

ArenaSlotStartLayer::ArenaSlotStartLayer() : RoundOverlay(0.8s) {}

bool ArenaSlotStartLayer::init() {
    _content->setScale(0);
    _addPicture("GS-BG-02.png")->run(keepTurning(10s));
    _addPicture("GS-BG-01.png")->run(keepTurning(10s));
    _addTrumpet("GS-L.png", -1);
    _addTrumpet("GS-R.png", 1);
    _addPicture("GS-mid.png");

    _gameWord = add(Sprite::fromFile("GS-GAME.png"));
    _gameWord->setPosition({-_gameWord->width() / 2, height() / 2});
    _startWord = add(Sprite::fromFile("GS-START.png"));
    // The top of this word lies 30 above the bottom of the other, so the two lines overlap.
    _startWord->setPosition(
        {width() + _startWord->width() / 2, _gameWord->bottom() - _startWord->height() / 2 + kWordOverlap});
    return true;
}

void ArenaSlotStartLayer::_playOpenAction() {
    _slideWords(Ease::BounceOut);
    _content->run(sequence(delay(kSlideTime), popIn(), _openActionFinish()));
}

void ArenaSlotStartLayer::_playCloseAction() {
    _slideWords(Ease::Linear);
    _gameWord->run(fadeOut(0.1s));
    _startWord->run(fadeOut(0.1s));
    _content->run(sequence(scaleTo(0.1s, 1.1f), scaleTo(0.1s, 0), _closeActionFinish()));
}

void ArenaSlotStartLayer::_addTrumpet(std::string_view picture, float side) {
    Node* trumpet = _addPicture(picture, {40 * side, -45});
    trumpet->setAnchor(side < 0 ? anchors::kBottomRight : anchors::kBottomLeft);
    const Vec2 blast{31.5 * side, 41.25};
    trumpet->run(forever(sequence(delay(0.5s), moveBy(0.1s, blast), moveBy(0.1s, -blast))));
}

// On a screen 1000 wide, a first word 400 wide starts at -200. Each slide adds 700, which gives
// 500, the middle, and then 1200, just outside.
void ArenaSlotStartLayer::_slideWords(Ease ease) {
    _gameWord->run(moveBy(kSlideTime, {(width() + _gameWord->width()) / 2, 0}, ease));
    _startWord->run(moveBy(kSlideTime, {-(width() + _startWord->width()) / 2, 0}, ease));
}

} // namespace lumora
