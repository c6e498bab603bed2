#pragma once

// The objects that both the API and the arena send.

#include "server/economy/Levels.h"
#include "server/slots/Spin.h"
#include "server/text/Json.h"

namespace server {

/// What anybody may know of a player.
[[nodiscard]] Json describePlayer(const Account& account, std::string_view baseUrl);

[[nodiscard]] Json describeLevelUp(const LevelUp& levelUp);

/// With the level and XP that `account` has after the spin.
[[nodiscard]] Json describeSpin(const Spin& spin, const LevelUp& levelUp, const Account& account);

} // namespace server
