#pragma once

// What the local server awards at the single-player machines, and their help pages therefore promise.

namespace rules {

/// This many scatters anywhere on the reels give free spins, and this many bonus symbols the mini-game.
inline constexpr int kSymbolsForBonus = 3;

// The spins that each bonus lasts.
inline constexpr int kFreeSpinCount = 4;
inline constexpr int kDoubleXpSpinCount = 8;
inline constexpr int kDoubleWinSpinCount = 3;

} // namespace rules
