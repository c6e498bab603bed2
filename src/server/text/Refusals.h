/*
 * Pairs each reason for a refusal with a number and a text ready to show, as compile-time
 * constants that view static string literals.
 */
#pragma once

#include <string_view>

namespace server {

/// Why the server will not do something. A toast holds about 28 characters in a line.
struct Refusal {
    // Differs for each constant below, so that the number alone tells the reasons apart.
    int code;
    // Views its text without owning it, so a message built at run time must outlive the Refusal.
    std::string_view message;
};

inline constexpr Refusal kServerTrouble{1, "The server is in trouble.\nPlease try again."};
inline constexpr Refusal kUnknownToken{2, "This account is unknown\nto the server."};
inline constexpr Refusal kUnknownMachine{3, "There is no such machine."};
inline constexpr Refusal kLockedMachine{4, "This machine is still\nlocked. Level up first!"};
inline constexpr Refusal kBadBet{5, "This bet is not allowed."};
inline constexpr Refusal kTooFewChips{6, "Not enough chips!"};
inline constexpr Refusal kTooFewCoins{7, "Not enough coins!"};
inline constexpr Refusal kTooManyChips{8, "You cannot hold any\nmore chips!"};
// Exactly 28 characters, so it fits on one line without a break.
inline constexpr Refusal kUnknownProduct{9, "This package is not on sale."};
inline constexpr Refusal kBadReceipt{10, "This purchase could not\nbe confirmed."};
inline constexpr Refusal kBonusNotOpen{11, "The next bonus is not\nready yet."};
inline constexpr Refusal kNothingToCollect{12, "There is no award\nleft to collect."};
inline constexpr Refusal kBadName{13, "Please choose a name of\n1 to 12 characters."};
inline constexpr Refusal kHouseName{14, "Only house players are\ncalled Bot."};
inline constexpr Refusal kUnknownPlayer{15, "Please pick another player."};
inline constexpr Refusal kAlreadyLiked{16, "You already like\nthis player."};
inline constexpr Refusal kNoFacebookToken{17, "The Facebook login failed."};
// Its code stands apart from the run of 1 to 17 above.
inline constexpr Refusal kFacebookHasAccount{1036, "This Facebook user already\nhas an account."};

} // namespace server
