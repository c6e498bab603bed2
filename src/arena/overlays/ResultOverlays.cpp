/*
 * Plays the results of a round with one shared animation: the backdrop fades in, then the words
 * pop up, and closing reverses this. A subclass chooses sound, dimming and stay in its constructor
 * and adds its pictures in init(). That must include one call of _addWords(), because the words
 * run the actions that end opening and closing.
 */
#include "arena/overlays/ResultOverlays.h"

#include "core/platform/AudioManager.h"
#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Particles.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Seconds kStep = 0.1s;
constexpr Seconds kStay = 2s;
constexpr Seconds kUntilSignSlips = 0.6s;
constexpr float kWordsPeak = 1.2f;

constexpr int kStarsZ = 1;
constexpr int kWordsZ = 2;

} // namespace

ResultOverlay::ResultOverlay(const char* sound, std::uint8_t dimming, Seconds stay)
    : RoundOverlay(stay), _sound(sound) {
    setOpacity(dimming);
    setTouchMode(TouchMode::Swallow);
    _content->setCascadesOpacity(true);
    _content->setOpacity(0);
}

void ResultOverlay::_playOpenAction() {
    _content->run(fadeIn(kStep));
    _words->run(sequence(delay(kStep), call([this] { _onWordsPop(); }), popIn(kWordsPeak), _openActionFinish()));
    playSound(_sound);
}

void ResultOverlay::_playCloseAction() {
    // A tap can close the overlay while it is still opening. Without this, the rest of the opening
    // would go on scaling the words against the closing.
    _words->stopActions();
    // Words and backdrop both finish after 0.2 s, so nothing is still fading when the overlay
    // goes.
    _words->run(sequence(scaleTo(kStep, kWordsPeak), scaleTo(kStep, 0), _closeActionFinish()));
    _content->run(sequence(delay(kStep), fadeOut(kStep)));
}

void ResultOverlay::_addWords(std::string_view picture, Vec2 position) {
    _words = _addPicture(picture, position, kWordsZ);
    _words->setScale(0);
}

ArenaSlotWinLayer::ArenaSlotWinLayer() : ResultOverlay("sound-win.mp3", 168, kStay) {}

bool ArenaSlotWinLayer::init() {
    _addPicture("youwin-03.png")->run(keepTurning(20s));
    _addPicture("youwin-02.png");
    _addWords("youwin-01.png", {0, -15});
    return true;
}

ArenaSlotLoseLayer::ArenaSlotLoseLayer() : ResultOverlay("sound-lose.mp3", 128, kUntilSignSlips + kStay) {}

bool ArenaSlotLoseLayer::init() {
    _addPicture("lose-05.png");
    Node* sign = _addPicture("lose-04.png");
    // Taken while the sign is still centred and level. A sign of 400 by 200 puts the pin at -200,
    // -55.
    const Vec2 leftPin{sign->left(), sign->bottom() + 45};
    // The edges are read before the anchor changes. The sign therefore stays where it was, but now
    // turns about its lower right corner.
    sign->setPosition({sign->right(), sign->bottom()});
    sign->setAnchor(anchors::kBottomRight);
    sign->run(sequence(delay(kUntilSignSlips), rotateBy(0.3s, -10, Ease::BounceOut)));

    Node* looseStar = _addPicture("lose-02.png", leftPin);
    // The content's origin is the middle of the screen. With a height of 640, a star 40 high stops
    // at -300, its lower edge on -320.
    const Vec2 onTheFloor{leftPin.x, (looseStar->height() - height()) / 2};
    looseStar->run(sequence(delay(kUntilSignSlips), moveTo(0.4s, onTheFloor, Ease::BounceOut)));
    _addPicture("lose-03.png", {-leftPin.x, leftPin.y});
    _addWords("lose-01.png");
    return true;
}

ArenaSlotDrawLayer::ArenaSlotDrawLayer() : ResultOverlay("sound-draw.mp3", 0, kStay) {}

bool ArenaSlotDrawLayer::init() {
    _addPicture("draw-03.png");
    _addWords("draw-02.png");
    return true;
}

void ArenaSlotDrawLayer::_onWordsPop() {
    // The stars lie above the backdrop and below the words.
    _content->add(Particles::fromFile("star_big.plist"), kStarsZ);
}

} // namespace lumora
