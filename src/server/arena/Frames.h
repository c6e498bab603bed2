/*
 * Declares the texts that tell clients what happens at a table. Each function returns one finished
 * frame, and sending it is up to the caller.
 */
#pragma once

#include "server/arena/Rounds.h"
#include "server/text/Refusals.h"

namespace server::frames {

struct Seated {
    int seat;
    Account account;
    // Whether the seat has a hand in the running round. It stays false for a newcomer, who has
    // none yet.
    bool isPlaying = false;
};

[[nodiscard]] std::string joinReply(const std::vector<Seated>& players, std::string_view baseUrl);
[[nodiscard]] std::string playerJoined(const Seated& player, std::string_view baseUrl);
[[nodiscard]] std::string playerLeft(int seat);

/// For the player at `ownSeat`, who plays the round.
[[nodiscard]] std::string roundStatus(const std::vector<Seated>& players, int ownSeat);
[[nodiscard]] std::string bankerChosen(int seat);
[[nodiscard]] std::string spinResult(int seat, const TableSpin& played);
[[nodiscard]] std::string roundOver(const std::vector<Share>& shares, int bankerSeat);

[[nodiscard]] std::string idlePrompt();
[[nodiscard]] std::string error(const Refusal& refusal);

} // namespace server::frames
