#pragma once

// The four frames that the game sends to an arena table, each with the current account's token.

#include <string>

#include "core/model/SceneId.h"

namespace lumora {

enum class ArenaFrameType { Join = 2, Spin = 4, Ready = 6, StillHere = 7 };
enum class SpinType { Pressed = 1, ByCountdown = 2 };

[[nodiscard]] std::string joinFrame(SceneId table);
[[nodiscard]] std::string spinFrame(SpinType type);
[[nodiscard]] std::string readyFrame();
[[nodiscard]] std::string stillHereFrame();

} // namespace lumora
