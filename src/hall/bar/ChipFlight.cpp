/*
 * Animates chips on a host node and keeps the running state there, as a named timer, a tagged
 * action and child sprites. showerChips() repeats the caller's callback until an action on the
 * same host cancels the timer and reports the end. The clinking it starts is a loop that outlasts
 * the shower, so the caller has to follow with stopClinkingSoon() or stop it in another way.
 */
#include "hall/bar/ChipFlight.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/platform/AudioManager.h"
#include "core/ui/PoppingLabel.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kChipZ = 49;
constexpr int kHaloZ = 50;
constexpr Seconds kFlightTime = 0.8s;
constexpr const char* kShowerTimer = "chipShower";
constexpr int kShowerTag = 490;

Animation buildHalo() {
    constexpr int kFirstFrame = 20063;
    constexpr int kFrameCount = 7;
    frameCache().addSheet("ChipsHalo.plist");
    // The seven frames share 0.1 s, about 14 ms each.
    Animation halo{.frameTime = 0.1s / kFrameCount};
    for (int frame = 0; frame < kFrameCount; ++frame) {
        halo.frames.push_back(frameCache().get(fmt::format("{}.png", kFirstFrame + frame)));
    }
    return halo;
}

void flashHalo(Node& host, Vec2 position) {
    const Animation& halo = animationCache().get("ChipsHalo", buildHalo);
    host.add(make<Sprite>(halo.frames.front()), position, kHaloZ)->run(sequence(animate(halo), removeSelf()));
}

} // namespace

Node* flyChip(Node& host, Vec2 start, Vec2 firstControl, Vec2 secondControl, Vec2 target) {
    Node* chip = host.add(Sprite::fromFile("silver-big.png"), start, kChipZ);
    // The halo belongs to the host, since the chip is removed right after landing.
    const auto land = [&host, target] { flashHalo(host, target); };
    chip->run(sequence(curveTo(kFlightTime, firstControl, secondControl, target), call(land), removeSelf()));
    return chip;
}

void swoopChip(Node& host, Vec2 start, Vec2 target) {
    // On a screen 900 wide the swing is (-600, 200): the curve first pulls 600 left of and 200
    // above the start, then comes in from 600 right of and 200 below the target.
    const Vec2 swing(-visibleSize().width * 2 / 3, 200);
    flyChip(host, start, start + swing, target - swing, target);
}

void showerChips(Node& host, std::function<void()> sendChips, std::function<void()> onEnd) {
    host.every(kShowerTimer, kChipInterval, std::move(sendChips));
    const auto end = [&host, onEnd = std::move(onEnd)] {
        host.cancelTimer(kShowerTimer);
        onEnd();
    };
    // The end of an earlier shower would cancel the new timer too soon. Once stopped here, its
    // onEnd is never called.
    host.stopAction(kShowerTag);
    host.run(sequence(delay(0.2s), call(startClinking), delay(1.2s), call(end)), kShowerTag);
}

void startClinking() {
    AudioManager::getInstance()->playEffect("sound-chipfly.mp3", true);
}

void stopClinkingSoon(Node& host) {
    host.run(sequence(delay(0.6s), call([] { AudioManager::getInstance()->stopAllLoopEffects(); })));
}

void showAwardedAmount(Node& host, int amount, std::function<void()> done) {
    host.add(makePoppingLabel(std::to_string(std::max(amount, 0)), kAmountFont, Pop::Quick, 2s, std::move(done)),
             host.size().center(), kHaloZ);
}

} // namespace lumora
