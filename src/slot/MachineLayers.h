#pragma once

/// The z-orders of what a machine shows, over its reel frame.
namespace lumora::machine_z {

inline constexpr int kLowWinLines = 2;
inline constexpr int kReels = 4;
inline constexpr int kTopWinLines = 5;
inline constexpr int kPayLines = 6;
inline constexpr int kWinGrade = 8;

} // namespace lumora::machine_z
