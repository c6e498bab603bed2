/*
 * Ranks a win by how many total bets it is worth, and shows it with a sound and, if it has a
 * grade, a label. With a total bet of 100, a win of 500 is epic, 499 mega and 199 has no grade.
 */
#include "slot/win/WinGrades.h"

#include <algorithm>
#include <array>

#include "core/platform/AudioManager.h"
#include "core/ui/PoppingLabel.h"
#include "slot/MachineLayers.h"

namespace lumora {

using namespace engine;

namespace {

// Highest first.
constexpr std::array kWinGrades{
    WinGrade{5, "EPIC WIN!", "sound-contnuousMatch5.mp3", 2.0s},
    WinGrade{4, "MEGA WIN!", "sound-contnuousMatch4.mp3", 2.0s},
    WinGrade{3, "HUGE WIN!", "sound-contnuousMatch3.mp3", 1.2s},
    WinGrade{2, "BIG WIN!", "sound-contnuousMatch2.mp3", 1.2s},
};

constexpr const char* kSmallWinSound = "sound-contnuousMatch1.mp3";
constexpr Seconds kBriefLabelHold = 2s;

} // namespace

const WinGrade* findWinGrade(int win, int totalBet) {
    const auto reached = std::ranges::find_if(kWinGrades, [=](const WinGrade& grade) {
        // With a total bet of 0 every threshold is 0, and a win of 0 would be epic without the
        // first test.
        return win > 0 && win >= std::int64_t{totalBet} * grade.betMultiple;
    });
    return reached == kWinGrades.end() ? nullptr : &*reached;
}

void showBriefWin(Node& machine, int win, int totalBet, std::function<void()> done) {
    if (const WinGrade* grade = findWinGrade(win, totalBet)) {
        playSound(grade->sound);
        machine.add(makePoppingLabel(grade->text, kAnnouncementFont, Pop::Wobbly, kBriefLabelHold, std::move(done)),
                    {machine.width() / 2, machine.height() * 11 / 16}, machine_z::kWinGrade);
        return;
    }
    if (win > 0) {
        playSound(kSmallWinSound);
    }
    // Runs before this function returns, whereas a graded win leaves the call to its label.
    done();
}

} // namespace lumora
