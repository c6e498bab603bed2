/*
 * Builds the JSON texts that a table sends to its clients. Each public function gathers its data
 * into a detail object and hands it to frame(), which wraps it in one envelope with a code and a
 * message. Nothing is sent or stored here. Balances come from the account copies in the arguments,
 * so a frame is only as fresh as those copies.
 */
#include "server/arena/Frames.h"

#include "server/text/Descriptions.h"

namespace server::frames {
namespace {

enum class Code {
    JoinReply = 1001,
    PlayerJoined = 1002,
    BankerChosen = 1004,
    SpinResult = 1005,
    RoundOver = 1006,
    PlayerLeft = 1007,
    IdlePrompt = 1008,
    RoundStatus = 1010,
    Error = 1011,
};

constexpr int kPlays = 1;
constexpr int kWatches = 2;

// The message stays empty except in error(), which passes the refusal's text.
std::string frame(Code code, const Json& detail, std::string_view message = {}) {
    return Json().add("retCode", static_cast<int>(code)).add("retMessage", message).add("detail", detail).text();
}

Json describe(const Seated& player, std::string_view baseUrl) {
    return describePlayer(player.account, baseUrl).add("index", player.seat);
}

} // namespace

std::string joinReply(const std::vector<Seated>& players, std::string_view baseUrl) {
    std::vector<Json> list;
    list.reserve(players.size());
    for (const Seated& player : players) {
        list.push_back(describe(player, baseUrl));
    }
    return frame(Code::JoinReply, Json().add("playerList", list));
}

std::string playerJoined(const Seated& player, std::string_view baseUrl) {
    return frame(Code::PlayerJoined, Json().add("joinPlayer", describe(player, baseUrl)));
}

std::string playerLeft(int seat) {
    return frame(Code::PlayerLeft, Json().add("leavePlayer", Json().add("index", seat)));
}

// The receiver plays the round, so their own status is fixed as playing and their seat is left out
// of the list. With seats 0 to 4 taken and ownSeat 2, the list holds 0, 1, 3 and 4.
std::string roundStatus(const std::vector<Seated>& players, int ownSeat) {
    std::vector<Json> others;
    for (const Seated& player : players) {
        if (player.seat != ownSeat) {
            others.push_back(Json().add("index", player.seat).add("status", player.isPlaying ? kPlays : kWatches));
        }
    }
    return frame(Code::RoundStatus, Json().add("playerGameStatus", kPlays).add("otherGameStatus", others));
}

std::string bankerChosen(int seat) {
    return frame(Code::BankerChosen, Json().add("bankerIndex", seat));
}

std::string spinResult(int seat, const TableSpin& played) {
    const Json result =
        describeSpin(played.spin, played.levelUp, played.account).add("id", played.account.id).add("index", seat);
    return frame(Code::SpinResult, Json().add("spinResult", result));
}

std::string roundOver(const std::vector<Share>& shares, int bankerSeat) {
    std::vector<Json> transfers;
    std::vector<Json> balances;
    for (const Share& share : shares) {
        // The banker is the other side of each transfer and would otherwise pay itself.
        if (share.seat != bankerSeat) {
            // A net is seen from the share's own side, so its sign is turned here. A net of -200
            // at seat 3 becomes 200 from seat 3 to the banker, and a net of 200 becomes -200.
            transfers.push_back(
                Json().add("fromIndex", share.seat).add("toIndex", bankerSeat).add("winPvpChip", -share.net));
        }
        // Chips and net are read as they stand, so the shares must be settled before this is
        // called; until then each net is 0.
        balances.push_back(
            Json().add("index", share.seat).add("chip", share.account.chips).add("totalWinPvpChip", share.net));
    }
    return frame(Code::RoundOver, Json().add("spinOverResult", transfers).add("playerList", balances));
}

std::string idlePrompt() {
    return frame(Code::IdlePrompt, {});
}

std::string error(const Refusal& refusal) {
    return frame(Code::Error, {}, refusal.message);
}

} // namespace server::frames
