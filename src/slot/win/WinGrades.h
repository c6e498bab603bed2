#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora {

struct WinGrade {
    int betMultiple; ///< The least win, in total bets.
    const char* text;
    const char* sound;
    engine::Seconds labelHold; ///< How long the celebration of a single-player machine holds the text.
};

/// Null for a win of less than twice the total bet. A win on a boundary belongs to the higher grade.
[[nodiscard]] const WinGrade* findWinGrade(int win, int totalBet);

/// The brief way to show a win: a sound, and for a graded win its text over the machine. Then calls `done`.
void showBriefWin(engine::Node& machine, int win, int totalBet, std::function<void()> done);

} // namespace lumora
