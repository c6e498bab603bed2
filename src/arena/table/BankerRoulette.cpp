/*
 * A repeating tick passes a frame from seat to seat, while a sequence of paces changes how many
 * ticks lie between two steps and finally allows a stop. From then on each step compares the
 * framed seat with the banker's, and a match ends the ticking. The phase is reported done after a
 * short rest, just before the node removes itself.
 */
#include "arena/table/BankerRoulette.h"

#include <algorithm>

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kTickTimer = "tick";
constexpr Seconds kTick = 0.1s;
constexpr Seconds kRestTime = 0.8s;

struct Pace {
    // Ticks skipped before the one that steps: with 9 the frame moves on every tenth tick, once a
    // second, and with 1 on every second tick.
    int ticksPerStep;
    Seconds duration;
};

// The last one goes on until the frame reaches the banker.
constexpr std::array kPaces{Pace{9, 0.9s}, Pace{6, 0.6s}, Pace{3, 0.3s}, Pace{1, 1.5s}, Pace{4, 0.3s}};

} // namespace

bool BankerRoulette::init() {
    _seating.clearBankerMarks();
    std::vector<Action> steps;
    for (const Pace& pace : kPaces) {
        steps.push_back(call([this, pace] { _bankerTicksPerStep = pace.ticksPerStep; }));
        steps.push_back(delay(pace.duration));
    }
    // The frame passes over the banker until all paces have run, 0.9 + 0.6 + 0.3 + 1.5 + 0.3 = 3.6
    // seconds.
    run(sequence(sequence(std::move(steps)), call([this] { _bankerMayStop = true; })));
    every(kTickTimer, kTick, [this] { _turnRoundBankerSchedule(); });
    return true;
}

void BankerRoulette::_turnRoundBankerSchedule() {
    if (_bankerTickCount++ < _bankerTicksPerStep) {
        return;
    }
    _bankerTickCount = 0;
    ArenaSeat& framed = _passFrameOn();
    if (_bankerMayStop) {
        _stopIfAtBanker(framed);
    }
}

ArenaSeat& BankerRoulette::_passFrameOn() {
    const auto places = _seating.places();
    ArenaSeat* next = places.front();
    if (const auto holder = std::ranges::find_if(places, &ArenaSeat::getIsShowBankerFrame); holder != places.end()) {
        (*holder)->showBankerFrame(false);
        const auto taken = std::ranges::find_if(holder + 1, places.end(), &ArenaSeat::hasPlayer);
        // Past the last taken seat it wraps to the front, which is the own seat.
        next = taken == places.end() ? places.front() : *taken;
    }
    next->showBankerFrame(true);
    return *next;
}

void BankerRoulette::_stopIfAtBanker(ArenaSeat& framed) {
    const ArenaSeat* banker = _seating.seatOf(_round.getBankerIndex());
    if (!banker || !banker->hasPlayer()) { // The frame would never get there.
        framed.showBankerFrame(false);
        _stop();
    } else if (banker == &framed) {
        framed.showBankerFlag(true);
        _stop();
    }
}

void BankerRoulette::_stop() {
    cancelTimer(kTickTimer);
    run(sequence(delay(kRestTime), call(_done), removeSelf()));
}

} // namespace lumora
