/*
 * Turns each press of one button into at most one call of onTap or onHold. A press starts a timer,
 * the timer starts the effect, and the effect's last frame reports the hold. Both outcomes go
 * through _finishWith(), which clears the timer and the effect before it calls the handler.
 */
#include "games/scene/HoldGesture.h"

#include "core/platform/AudioManager.h"
#include "engine/ui/Layout.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kHoldTimer = "hold";
constexpr Seconds kLongestTap = 0.3s;
constexpr int kEffectTag = 20;
constexpr int kEffectZ = 20;
constexpr int kEffectLastFrame = 65;

} // namespace

void HoldGesture::watch(Widget& button, Handlers handlers) {
    _button = &button;
    _handlers = std::move(handlers);
    button.onTouch([this](TouchPhase phase) { _onTouch(phase); });
}

void HoldGesture::endPress() {
    // After a hold the finger may still be down, and this flag keeps its release from counting as
    // a tap as well.
    _isPressOver = true;
    _stage.cancelTimer(kHoldTimer);
    _stage.removeChildWithTag(kEffectTag);
}

void HoldGesture::_onTouch(TouchPhase phase) {
    if (phase == TouchPhase::Began) {
        _isPressOver = false;
        if (_handlers.mayHold()) {
            _stage.after(kHoldTimer, kLongestTap, [this] { _showSpinEffect(); });
        }
    } else if (phase == TouchPhase::Canceled) {
        _stage.cancelTimer(kHoldTimer);
    } else if (phase == TouchPhase::Ended && !_isPressOver) {
        // Also reached while the effect plays: a release after 0.5 s is still a tap if the last
        // frame has not come.
        _finishWith(_handlers.onTap);
    }
}

void HoldGesture::_showSpinEffect() {
    if (_stage.childWithTag(kEffectTag)) {
        return; // That of a press which slid off still plays.
    }
    const Vec2 overButton = _button->parent()->position() + _button->position();
    Layout* effect = _stage.add(Layout::fromFile("SpinEffectNode.csb"), overButton, kEffectZ);
    effect->setTag(kEffectTag);
    effect->playOnce(0, kEffectLastFrame, [this] { _finishWith(_handlers.onHold); });
    playSound("sound-spineffect.mp3");
}

void HoldGesture::_finishWith(const std::function<void()>& handler) {
    endPress();
    playSound("sound-spintap.mp3");
    handler();
}

} // namespace lumora
