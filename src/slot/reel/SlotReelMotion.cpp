/*
 * Rolls a reel's symbols, brings them to rest and bounces them. One timer moves them on each frame
 * while another raises the speed. A request to stop changes only the phase, and the frame timer
 * rolls on until _hasReachedStop finds a symbol in place. Landing trades that timer for an action
 * on the carrier, which ends in the idle phase. The symbols are kept in order from the bottom up;
 * the choice of the foremost one and the landing rows depend on it.
 */
#include <algorithm>

#include "engine/action/Tweens.h"
#include "slot/reel/SlotReel.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kRollTimer = "roll";
constexpr const char* kAccelerationTimer = "accelerate";

constexpr int kStartSpeed = 20;
constexpr int kSpeedStep = 5;
constexpr int kTopSpeed = 35;
constexpr Seconds kAccelerationInterval = 0.1s;

constexpr Seconds kSnapRest = 0.2s;
/// The overshoot moves at half the speed of rolling at 60 frames a second.
constexpr Seconds kOvershootFrameTime = 1.0s / 30;
/// Each bounce is this much lower than the one before, and none is lower than this.
constexpr float kBounceDecay = 10;
constexpr double kBounceSlowdown = 1.1;

} // namespace

void SlotReel::start(SlotDirection direction) {
    if (isRolling()) {
        return;
    }
    _carrier->stopActions(); // Ends a drop-in.
    _carrier->setPosition({});
    // A mark left from the last spin could end this one at the wrong symbol.
    for (SlotSprite* symbol : _showSlotSprites) {
        symbol->setIsStopTarget(false);
    }
    _stopSlotSpriteIds.clear();
    _noMoreSymbols = {};
    _direction = direction;
    _speed = kStartSpeed;
    _phase = Phase::Rolling;
    everyFrame(kRollTimer, [this] { _update(); });
    every(kAccelerationTimer, kAccelerationInterval, [this] { _accelerate(); });
}

void SlotReel::stop(SlotStopMode mode) {
    if (_phase == Phase::Rolling) {
        _stopMode = mode;
        // Settled once here, so a later change to the ids can't switch the rule that ends this
        // roll.
        _hasStopTargets = !_stopSlotSpriteIds.empty();
        _phase = Phase::Stopping;
    }
}

float SlotReel::_distanceToEdge(const SlotSprite& symbol) const {
    return _movesDown() ? symbol.bottom() : height() - symbol.top();
}

void SlotReel::_accelerate() {
    _speed += kSpeedStep;
    // 20 grows to 25, 30 and 35, so the third tick is the last.
    if (_speed >= kTopSpeed) {
        cancelTimer(kAccelerationTimer);
    }
}

void SlotReel::_update() {
    if (_phase == Phase::Stopping && _hasReachedStop()) {
        _land();
    } else {
        _roll();
    }
}

void SlotReel::_roll() {
    SlotSprite* foremost = _movesDown() ? _showSlotSprites.front() : _showSlotSprites.back();
    // Moving down with symbols 100 high, the foremost has left once its bottom is at -100, which
    // puts its top on the edge.
    const bool hasLeft = _distanceToEdge(*foremost) <= -_symbolHeight;
    for (SlotSprite* symbol : _showSlotSprites) {
        symbol->setPosition(symbol->position() + _ahead(static_cast<float>(_speed)));
    }
    if (hasLeft) {
        _replace(foremost);
    }
}

void SlotReel::_replace(SlotSprite* leaving) {
    if (_movesDown()) {
        _appendAbove(_makeNextSymbol());
    } else {
        _prependBelow(_makeNextSymbol());
    }
    // The type is read before _discard, which may release the symbol.
    --_symbolCountsInReel[leaving->getType()];
    _discard(leaving);
}

bool SlotReel::_hasReachedStop() const {
    const float gap = _distanceToEdge(_edgeSymbol());
    // The window is as wide as one frame's travel, so a symbol can't jump over it: at speed 35, a
    // gap of 50 rolls on to 15 and lands.
    if (gap <= 0 || gap > static_cast<float>(_speed)) {
        return false;
    }
    if (_hasStopTargets) {
        return _edgeSymbol().getIsStopTarget();
    }
    return std::ranges::none_of(_showSlotSprites,
                                [this](const SlotSprite* symbol) { return _noMoreSymbols[symbol->getType()]; });
}

void SlotReel::_land() {
    _phase = Phase::Bouncing;
    cancelTimer(kRollTimer);
    for (int row = -1; SlotSprite * symbol : _showSlotSprites) {
        symbol->setPosition(centerOf(row++));
    }
    _carrier->run(sequence(_stopMode == SlotStopMode::Snap ? delay(kSnapRest) : _bounces(), call([this] {
                               // Clears any rounding that the relative moves have left over.
                               _carrier->setPosition({});
                               _phase = Phase::Idle;
                               stopAnimation();
                           })));
}

/// An overshoot by half a symbol, one bounce against the travel, and then ever lower and slower ones upwards.
Action SlotReel::_bounces() const {
    std::vector<Action> moves;
    Seconds timePerPoint = kOvershootFrameTime / _speed;
    // Out and back by the same distance, so each swing ends where it began.
    const auto swing = [&](Vec2 direction, float distance) {
        moves.push_back(moveBy(timePerPoint * distance, direction * distance));
        moves.push_back(moveBy(timePerPoint * distance, direction * -distance));
        timePerPoint *= kBounceSlowdown;
    };
    const float overshoot = _symbolHeight / 2;
    swing(_ahead(1), overshoot);
    Vec2 direction = _ahead(-1);
    // With symbols 100 high, the overshoot is 50 and the bounces are 40, 30, 20 and 10. Symbols
    // lower than 40 get the overshoot alone.
    for (float amplitude = overshoot - kBounceDecay; amplitude >= kBounceDecay; amplitude -= kBounceDecay) {
        swing(std::exchange(direction, {0, 1}), amplitude);
    }
    return sequence(std::move(moves));
}

} // namespace lumora
