/*
 * Keeps a count of spins per award and passes each change on to the console. An award runs as long
 * as it has an entry in the map, so award adds one and consume erases it with the last spin.
 */
#include "games/bonus/BonusCounters.h"

#include <algorithm>
#include <array>

#include "core/ui/PoppingLabel.h"

namespace lumora {

using namespace engine;

namespace {

struct AwardLook {
    BonusAward kind;
    const char* text;
    SpinState face;
};

// When several run, the first has the face.
constexpr std::array kAwardLooks{
    AwardLook{BonusAward::DoubleXp, "XP x 2", SpinState::DoubleXp},
    AwardLook{BonusAward::DoubleWin, "WIN x 2", SpinState::DoubleWin},
    AwardLook{BonusAward::FreeSpin, "FREE SPIN", SpinState::Free},
};

constexpr Seconds kAnnouncementHold = 2s;

} // namespace

void BonusCounters::award(const BonusHit& hit) {
    const auto look = std::ranges::find(kAwardLooks, hit.award, &AwardLook::kind);
    if (look == kAwardLooks.end()) {
        return;
    }
    _stage.add(makePoppingLabel(look->text, kAnnouncementFont, Pop::Wobbly, kAnnouncementHold), _stage.size().center());
    // The count must be above 0, as it is in any award that BonusHit::read finds, since an entry
    // alone makes runs true.
    _spinsLeft[hit.award] = hit.spins;
    _console.setSpinBonusTimes(hit.spins);
    _console.setSpinState(look->face);
}

void BonusCounters::consume(BonusAward kind) {
    if (!runs(kind)) {
        return;
    }
    // From 2, the first call shows 1 on the badge; the second shows 0, erases the entry and
    // changes the face, and a third returns early.
    const int left = --_spinsLeft[kind];
    _console.setSpinBonusTimes(left);
    if (left == 0) {
        _spinsLeft.erase(kind);
        _fallBackTo(_machine.getAutoSpin() ? SpinState::Auto : SpinState::Ready);
    }
}

void BonusCounters::enableAutoSpin() {
    _machine.setAutoSpin(true);
    _console.setSpinState(SpinState::Auto);
}

void BonusCounters::disableAutoSpin() {
    _machine.setAutoSpin(false);
    _fallBackTo(_faceOfWhatRuns());
}

SpinState BonusCounters::_faceOfWhatRuns() const {
    const auto running = std::ranges::find_if(kAwardLooks, [this](const AwardLook& look) { return runs(look.kind); });
    return running == kAwardLooks.end() ? SpinState::Ready : running->face;
}

// Only variant A gets the face asked for; under any other, SPIN goes back to Ready.
void BonusCounters::_fallBackTo(SpinState face) {
    _console.setSpinState(_variant == rules::FaceVariant::A ? face : SpinState::Ready);
}

} // namespace lumora
