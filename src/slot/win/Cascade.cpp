#include "slot/win/Cascade.h"

#include <algorithm>
#include <ranges>

#include <fmt/core.h>

#include "core/platform/AudioManager.h"
#include "slot/SlotMachine.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kTimer = "cascade";
constexpr Seconds kTick = 0.1s;
constexpr Seconds kLinesTime = 0.8s;
constexpr Seconds kSoundDelay = 0.8s;
constexpr int kEliminateSoundCount = 8;

} // namespace

void Cascade::start(std::function<bool()> winsAgain) {
    _winsAgain = std::move(winsAgain);
    _zephyrCount = 0;
    _zephyr();
    _machine.every(kTimer, kTick, [this] { _zephyrSchedule(); });
}

void Cascade::_zephyr() {
    _zephyring = true;
    const std::string sound = fmt::format("sound-Eliminate{}.mp3", std::min(++_zephyrCount, kEliminateSoundCount));
    _lines.drawWinLines(_machine.getSlotWin()->getPayLines(), true);
    // Untagged, and with its own list of the winners: the lines may be taken away, but the step has to end.
    _machine.run(sequence(delay(kLinesTime), call([this, winners = _lines.getWinSprites()] { _eliminate(winners); }),
                          delay(kSoundDelay), call([sound] { playSound(sound); })));
}

void Cascade::_eliminate(const RefList<SlotSprite>& winners) {
    _lines.hideWinLines();
    // A reel with none of them to clear would be done at once, and end the step before the others have refilled.
    for (SlotReel* reel : _machine.getReels()) {
        if (std::ranges::any_of(winners, [reel](const SlotSprite* symbol) { return reel->holds(*symbol); })) {
            reel->zephyr(winners, [this] { _zephyring = false; });
        }
    }
}

void Cascade::_zephyrSchedule() {
    if (_zephyring) {
        return;
    }
    if (_winsAgain()) {
        _zephyr();
    } else {
        _machine.cancelTimer(kTimer);
    }
}

} // namespace lumora
