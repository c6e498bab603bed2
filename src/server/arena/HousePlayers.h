#pragma once

// House players keep a lone player company. They are accounts that nobody can log in to, and play at the same odds as
// people; their one privilege is new chips when they run out.

#include "server/World.h"
#include "server/arena/Seasons.h"

namespace server {

inline constexpr std::string_view kHousePrefix = "Bot ";

/// Any house player but those named, with the chips for a good stay at the table.
[[nodiscard]] AccountId pickHousePlayer(World& world, const rules::Machine& table,
                                        const std::vector<AccountId>& excepted);

/// House players also meet without people, a round every other hour, so that a season has rivals. This plays the
/// rounds that have come due.
void catchUpHouseRounds(World& world, const Season& season);

} // namespace server
