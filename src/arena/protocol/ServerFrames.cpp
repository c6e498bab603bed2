/*
 * Turns one socket message into the record that matches its return code. readServerFrame() parses
 * the text, picks the case and hands the detail to a reader, which copies the fields out, so that
 * no record refers to the parsed JSON. Nothing is kept between messages.
 */
#include "arena/protocol/ServerFrames.h"

#include "core/net/ArenaRetCode.h"
#include "core/net/Replies.h"

namespace lumora {
namespace {

// Keeps a missing number apart from a real 0, which asInt() alone would not. A balance of 0 has to
// be shown, while a missing one must leave the old balance in place.
std::optional<int> numberIn(const Json& value) {
    return value.isInt() ? std::optional(value.asInt()) : std::nullopt;
}

frames::RoundStatus readRoundStatus(const Json& detail) {
    frames::RoundStatus round{.ownStatus = detail["playerGameStatus"].asInt()};
    for (const Json& seat : detail["otherGameStatus"].items()) {
        round.others.push_back({seat["index"].asInt(), seat["status"].asInt()});
    }
    return round;
}

frames::SpinResult readSpinResult(const Json& spin) {
    // The level and its points may be left out, while the win and the awards simply become 0.
    return {.playerId = spin["id"].asInt(),
            .index = spin["index"].asInt(),
            .showResult = spin["showResult"].asText(),
            .win = spin["winSpinChip"].asInt(),
            .level = numberIn(spin["level"]),
            .xp = numberIn(spin["xp"]),
            .nextXp = numberIn(spin["nextXp"]),
            .awardChip = spin["awardChip"].asInt(),
            .awardCoin = spin["awardCoin"].asInt(),
            .unlockMachineId = spin["unlockMachineId"].asInt()};
}

PlayerGameResult* readSeatResult(const Json& seat) {
    PlayerGameResult* result = PlayerGameResult::create();
    result->setIndex(seat["index"].asInt());
    result->setChip(numberIn(seat["chip"]));
    result->setGameResult(seat["totalWinPvpChip"].asInt());
    return result;
}

frames::RoundOver readRoundOver(const Json& detail) {
    frames::RoundOver round{.results = readList(detail["playerList"], readSeatResult)};
    for (const Json& entry : detail["spinOverResult"].items()) {
        // The values go in by position, so their order must match the fields of Payment: player,
        // banker, chips.
        round.payments.push_back({entry["fromIndex"].asInt(), entry["toIndex"].asInt(), entry["winPvpChip"].asInt()});
    }
    return round;
}

} // namespace

std::optional<ServerFrame> readServerFrame(const engine::WebSocket::Message& message) {
    // A binary message becomes an empty Json and takes the same path as a text without a code.
    const Json frame = message.isText ? Json::parse(message.data) : Json();
    const Json detail = frame["detail"];
    // An unknown code matches no case and ends at the return below. There is no default, so a
    // compiler can warn about a code without a case.
    switch (ArenaRetCode{frame["retCode"].asInt()}) {
    case ArenaRetCode::JoinReply: return frames::JoinReply{readList(detail["playerList"], readPlayer)};
    case ArenaRetCode::PlayerJoined: return frames::PlayerJoined{readPlayer(detail["joinPlayer"])};
    case ArenaRetCode::PlayerLeft: return frames::PlayerLeft{detail["leavePlayer"]["index"].asInt()};
    case ArenaRetCode::RoundStatus: return readRoundStatus(detail);
    case ArenaRetCode::BankerChosen: return frames::BankerChosen{detail["bankerIndex"].asInt()};
    case ArenaRetCode::SpinResult: return readSpinResult(detail["spinResult"]);
    case ArenaRetCode::RoundOver: return readRoundOver(detail);
    case ArenaRetCode::IdlePrompt: return frames::IdlePrompt{};
    // The error text stands beside the detail, not inside it.
    case ArenaRetCode::Error: return frames::Error{frame["retMessage"].asText()};
    }
    return std::nullopt;
}

} // namespace lumora
