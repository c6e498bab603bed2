#pragma once

// What the server says at an arena table, as records. Reading never fails: a number that is missing or of another
// type is 0, such a text or list is empty; but a level or a balance is then left out, so that the one shown stays.
// An index is a seat as the server counts them, and is not checked here.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "arena/protocol/RoundRecords.h"
#include "core/model/Player.h"
#include "engine/net/WebSocket.h"

namespace lumora {
namespace frames {

struct JoinReply {
    RefList<Player> players; ///< The own player included.
};

struct PlayerJoined {
    engine::Ref<Player> player;
};

struct PlayerLeft {
    int index = 0;
};

struct RoundStatus {
    struct Seat {
        int index = 0;
        int status = 0;
    };

    int ownStatus = 0;
    std::vector<Seat> others;
};

struct BankerChosen {
    int index = 0;
};

struct SpinResult {
    int playerId = 0;
    int index = 0;
    std::string showResult;
    int win = 0;
    std::optional<int> level;
    std::optional<int> xp;
    std::optional<int> nextXp;
    int awardChip = 0;
    int awardCoin = 0;
    int unlockMachineId = 0;
};

struct RoundOver {
    struct Payment {
        int playerIndex = 0;
        int bankerIndex = 0;
        int chips = 0; ///< Negative when the banker pays.
    };

    std::vector<Payment> payments;
    RefList<PlayerGameResult> results;
};

struct IdlePrompt {};

struct Error {
    std::string message;
};

} // namespace frames

using ServerFrame =
    std::variant<frames::JoinReply, frames::PlayerJoined, frames::PlayerLeft, frames::RoundStatus, frames::BankerChosen,
                 frames::SpinResult, frames::RoundOver, frames::IdlePrompt, frames::Error>;

/// Nothing for a message that is binary, does not parse, or has no known code.
[[nodiscard]] std::optional<ServerFrame> readServerFrame(const engine::WebSocket::Message& message);

} // namespace lumora
