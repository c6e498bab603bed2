/*
 * Moves the bar, the console and the middle layer to their places for coming or going. The bar and
 * the console take 0.2 s side by side, the middle waits that long and then takes 0.1 s, so the
 * callback comes after 0.3 s.
 */
#include "games/scene/SlideTransition.h"

#include "engine/action/Tweens.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kSlideTag = 601;
constexpr Seconds kEdgeTime = 0.2s;
constexpr Seconds kMiddleTime = 0.1s;
constexpr float kSunkenConsoleY = -60;

void replaceSlide(Node& node, const Action& slide) {
    node.stopAction(kSlideTag);
    node.run(slide, kSlideTag);
}

} // namespace

void SlideTransition::slideIn(std::function<void()> then) {
    _slide(visibleSize().height - _bar.height(), 0, 0, std::move(then));
}

void SlideTransition::slideOut(std::function<void()> then) {
    _slide(visibleSize().height + _bar.height(), kSunkenConsoleY, -visibleSize().width, std::move(then));
    // Set only after _slide(), which does nothing once this is true.
    _isLeaving = true;
}

void SlideTransition::_slide(float barY, float consoleY, float middleX, std::function<void()> then) {
    if (_isLeaving) {
        return;
    }
    replaceSlide(_bar, moveTo(kEdgeTime, {_bar.x(), barY}));
    replaceSlide(_console, moveTo(kEdgeTime, {_console.x(), consoleY}));
    replaceSlide(_middle, sequence(delay(kEdgeTime), moveTo(kMiddleTime, {middleX, 0}), call(std::move(then))));
}

} // namespace lumora
