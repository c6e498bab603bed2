#pragma once

#include <optional>

#include "core/net/Json.h"

namespace lumora {

/// In the server's coding.
enum class BonusAward { None = 0, FreeSpin = 1, DoubleXp = 2, DoubleWin = 3 };

/// The `hitBonus` of a spin's reply.
struct BonusHit {
    /// Nothing unless the value is an object with a member `miniGame`.
    [[nodiscard]] static std::optional<BonusHit> read(const Json& hitBonus);

    bool isMiniGame = false;
    /// One at most. With a mini-game it is what the server has put into whichever box the player picks.
    BonusAward award = BonusAward::None;
    int spins = 0;
};

} // namespace lumora
