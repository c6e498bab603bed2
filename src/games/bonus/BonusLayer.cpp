/*
 * Shows three boxes in a dialog and hands an award to the callback when it closes. The content
 * pops open, and only then do the boxes start to shake; a tap on any of them draws the award and
 * closes the dialog. The award waits in _award until the close callback reads it.
 */
#include "games/bonus/BonusLayer.h"

#include <cstdlib>

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/audio/AudioDevice.h"
#include "engine/ui/Layout.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::array kAwards{BonusAward::DoubleXp, BonusAward::DoubleWin, BonusAward::FreeSpin};
constexpr float kShakeDegrees = 5;
constexpr Seconds kBlinkTime = 0.5s;
constexpr Seconds kLeastBlinkPause = 0.5s;

Action keepShaking(float degrees) {
    // Each tilt turns back by the same angle, so the endless loop never drifts from where the box
    // began.
    const auto tilt = [](float by) { return sequence(rotateBy(0.05s, by), rotateBy(0.05s, -by)); };
    return forever(sequence(delay(0.8s), tilt(degrees), tilt(-degrees), tilt(degrees), tilt(-degrees)));
}

/// At uneven intervals, so that the three lights do not keep step.
void keepBlinking(Node& light, Seconds pause) {
    // The next pause lies between 0.5 and 1.5 seconds. The action calls this function anew at its
    // end instead of repeating itself, because each round needs a fresh pause.
    const auto again = [&light] { keepBlinking(light, kLeastBlinkPause + Seconds(drand48())); };
    light.run(sequence(delay(pause), blink(kBlinkTime, 1), call(again)));
}

} // namespace

bool BonusLayer::init() {
    DialogBaseLayer::init();
    setOpacity(kDeepDimming);
    Layout* root = _content->add(Layout::fromFile("BonusNode.csb"));
    root->get("title_light")->run(keepTurning(20s));
    for (std::size_t next = 0; const std::string name : {"first", "second", "third"}) {
        auto* box = root->get<Button>(name + "_btn");
        box->onTap([this] { _pick(); });
        keepBlinking(*root->get(name + "_box_light", box), kLeastBlinkPause);
        _boxes[next++] = box;
    }
    return true;
}

void BonusLayer::setOnCloseCallbackFunc(std::function<void(BonusAward)> callback) {
    onClose([this, callback = std::move(callback)] {
        // Read at closing time, not when the callback is set; a dialog closed without a pick
        // passes on None.
        if (callback) {
            callback(_award);
        }
    });
}

void BonusLayer::onEnter() {
    DialogBaseLayer::onEnter();
    audio().playEffect("sound-bonusgame.mp3", false); // The one effect that does not ask the player's switch.
}

void BonusLayer::_playOpenAction() {
    _content->run(
        sequence(scaleTo(0.2s, 1.05f), scaleTo(0.2s, 0.95f), scaleTo(0.1s, 1), call([this] { _openActionFinish(); })));
}

void BonusLayer::_openActionFinish() {
    // The sign flips from box to box, so neighbours lean opposite ways: 5, -5, 5 degrees.
    for (float degrees = kShakeDegrees; Node * box : _boxes) {
        box->run(keepShaking(degrees));
        degrees = -degrees;
    }
}

void BonusLayer::_playCloseAction() {
    _content->run(sequence(scaleTo(0.2s, 0), call([this] { _closeActionFinish(); })));
}

void BonusLayer::_pick() {
    // Must come before close, whose callback passes the award on.
    _award = kAwards[lrand48() % std::ssize(kAwards)];
    close();
}

} // namespace lumora
