#pragma once

// What a player gets for coming back. Days begin at midnight UTC.

#include <array>
#include <optional>

#include "server/economy/Account.h"

namespace server {

using Seconds = std::int64_t; ///< Since the Unix epoch, where it is a moment.

inline constexpr Seconds kMinute = 60;
inline constexpr Seconds kHour = 60 * kMinute;
inline constexpr Seconds kDay = 24 * kHour;

inline constexpr int kFacebookChips = 50'000;
inline constexpr std::array kLoginAwardChips{2'000, 3'000, 5'000, 8'000, 12'000, 18'000, 30'000};

/// Of the four that each day holds.
[[nodiscard]] int chipBonusesCollected(const Account& account, Seconds now);

/// The chips credited; nothing while the bonus is not open.
[[nodiscard]] std::optional<int> collectChipBonus(Account& account, Seconds now);

struct LoginAward {
    int day; ///< From 1 to 7. A day left out, or the seventh, starts the row again.
    bool isCollected;
};

[[nodiscard]] LoginAward todaysLoginAward(const Account& account, Seconds now);
[[nodiscard]] bool collectLoginAward(Account& account, Seconds now);

/// Opens the special offer, at most once a day, and tells how long it still runs.
[[nodiscard]] Seconds presentOffer(Account& account, Seconds now);
/// For an account that has bought the offer: it ends, and the next one opens as if this one had run out now.
void endOffer(Account& account, Seconds now);

} // namespace server
