/*
 * Splits a spin's result three ways. A graded win shows its text and a burst, then a shower that
 * calls `done` at its end; a smaller win sends a few chips on a timer and calls `done` at once; no
 * win only refreshes the bar. Both kinds of flight end in _finishFlights(), which shows the new
 * chips and stops the clinking.
 */
#include "games/scene/WinCelebration.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "core/platform/AudioManager.h"
#include "core/ui/PoppingLabel.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Sprite.h"
#include "hall/bar/ChipFlight.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kBoomZ = 48;
constexpr int kBurstZ = 50;
constexpr int kTextZ = 51;

constexpr const char* kTrickleTimer = "chipTrickle";
constexpr int kTrickleChipsPerBet = 5;
constexpr int kFewestTrickleChips = 3;

constexpr int kBurstChipCount = 70;
constexpr int kHeapHeight = 142;
constexpr Seconds kAmountHold = 1.2s;
// The slowest chip of the burst flies 0.2 + 0.1 * 5 = 0.7 s, so the chips have landed when the
// shower rises.
constexpr Seconds kShowerDelay = 0.7s;

/// Where the shower rises from the heap that the burst leaves, and to which side of its target it swings.
struct Spring {
    float widthShare;
    float side;

    [[nodiscard]] Vec2 on(const Node& stage) const { return {stage.width() * widthShare, 120}; }
};

constexpr std::array kSprings{Spring{1.5f / 8, 1}, Spring{6.5f / 8, -1}};

float randomBelow(long limit) {
    // A whole number from 0 to limit - 1. The limit must be above 0, since it divides.
    return static_cast<float>(lrand48() % limit);
}

/// In a high arc; it lies there for a while and fades.
void throwChip(Node& chip, Vec2 target) {
    chip.setRotation(randomBelow(360));
    const Seconds flight = 0.2s + 0.1s * randomBelow(6);
    const Vec2 peak((chip.x() + target.x) / 2, chip.y() + 300 + randomBelow(300));
    const Action fall =
        together(curveTo(flight, chip.position(), peak, target), rotateTo(flight, 50 + randomBelow(20)));
    chip.run(sequence(fall, delay(1s + 0.1s * randomBelow(10)), fadeOut(0.5s), removeSelf()));
}

} // namespace

void WinCelebration::present(int win, int totalBet, const std::function<void()>& done) {
    if (const WinGrade* grade = findWinGrade(win, totalBet)) {
        _announce(*grade, win);
        _burst();
        // The action keeps a copy of `done`, because the caller's function may be gone when the
        // delay ends.
        _stage.run(sequence(delay(kShowerDelay), call([this, done] { _shower(done); })));
    } else if (win > 0) {
        // Multiplied before the division, so that fractions count: a win of 250 on a bet of 100
        // gives 5 * 250 / 100 = 12 chips. A win of 20 gives 1, which is raised to 3.
        _trickle(std::max(kFewestTrickleChips, kTrickleChipsPerBet * win / totalBet));
        done();
    } else {
        _bar.refreshChip();
        done();
    }
    _bar.refreshLevel();
}

void WinCelebration::_trickle(int chipCount) {
    _chipsToTrickle = chipCount;
    _stage.every(kTrickleTimer, kChipInterval, [this] { _showDynamicChipAwardAnimation(); });
    _stage.run(sequence(delay(0.2s), call(startClinking)));
}

void WinCelebration::_showDynamicChipAwardAnimation() {
    // Three chips take four ticks: the fourth finds the count at 0, stops the timer and refreshes
    // the bar.
    if (_chipsToTrickle-- > 0) {
        swoopChip(_stage, _console.position() + _console.getWinLabel()->position(), _bar.chipsTarget());
    } else {
        _stage.cancelTimer(kTrickleTimer);
        _finishFlights();
    }
}

void WinCelebration::_announce(const WinGrade& grade, int win) {
    const Vec2 centre = _stage.size().center();
    playSound(grade.sound);
    _stage.add(makePoppingLabel(grade.text, kAnnouncementFont, Pop::Bouncy, grade.labelHold), centre + Vec2(0, 50),
               kTextZ);
    _stage.add(makePoppingLabel(std::to_string(win), kAmountFont, Pop::Bouncy, kAmountHold),
               {centre.x, _stage.height() * 5 / 16}, kTextZ);
}

void WinCelebration::_burst() {
    const Vec2 centre = _stage.size().center();
    Node* boom = _stage.add(Sprite::fromFile("chip-boom.png"), centre, kBoomZ);
    boom->setScale(0);
    boom->run(sequence(scaleTo(0.5s, 1), removeSelf()));
    playSound("sound-chipboom.mp3");

    for (int index = 0; index < kBurstChipCount; ++index) {
        Node* chip = _stage.add(Sprite::fromFile("silver-big.png"), centre, kBurstZ);
        const Vec2 inHeap{randomBelow(static_cast<long>(_stage.width())),
                          randomBelow(kHeapHeight) + chip->height() / 2};
        // The first two chips land on the springs, so that the shower has chips to rise from. On a
        // stage 960 wide these lie at x = 180 and 780.
        throwChip(*chip, index < std::ssize(kSprings) ? kSprings[index].on(_stage) : inHeap);
    }
}

void WinCelebration::_shower(const std::function<void()>& done) {
    const auto end = [this, done] {
        _finishFlights();
        done();
    };
    showerChips(
        _stage, [this] { _showChipAwardAnimation(); }, end);
}

void WinCelebration::_showChipAwardAnimation() {
    const Vec2 target = _bar.chipsTarget();
    for (const Spring& spring : kSprings) {
        const Vec2 start = spring.on(_stage);
        // The left spring has side 1 and swings to the right, the right one to the left. With the
        // target at x = 300 on a stage 960 wide, the swing points lie at 940 and -340.
        const Vec2 swing(target.x + spring.side * _stage.width() * 2 / 3, _stage.height() / 2);
        flyChip(_stage, start, start, swing, target)->run(forever(flipBy(0.5s, {0, 360})));
    }
}

void WinCelebration::_finishFlights() {
    _bar.refreshChip();
    stopClinkingSoon(_stage);
}

} // namespace lumora
