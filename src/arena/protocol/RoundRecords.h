#pragma once

#include <optional>

#include "core/model/Property.h"
#include "engine/base/Geometry.h"

namespace lumora {

/// What a table plays, in the order of a round.
enum class PVPGamePhase {
    Connect = 1,
    Join = 2,
    Ready = 3,
    Start = 6,
    SelectBanker = 9,
    Spin = 12,
    ShowSpinResult = 15,
    ShowGameResultLayer = 18,
    ShowChipTransferToBanker = 21,
    ShowChipTransferFromBanker = 22,
    ShowGameResult = 25,
};

enum class MessagePhase { Waiting = 0, Running = 1, Done = 2 };

/// A seat with any other status only watches the round.
inline constexpr int kPlayingStatus = 1;
inline constexpr int kWatchingStatus = 2;

/// One entry of a table's phase queue.
class SocketMessage : public Model<SocketMessage> {
    LUMORA_PROPERTY(PVPGamePhase, gamePhase, GamePhase);
    LUMORA_PROPERTY(MessagePhase, messagePhase, MessagePhase);
};

/// How a round ended for one seat.
class PlayerGameResult : public Model<PlayerGameResult> {
    LUMORA_PROPERTY(int, index, Index);
    LUMORA_PROPERTY(int, gameResult, GameResult);    ///< The net chips of the round.
    LUMORA_PROPERTY(std::optional<int>, chip, Chip); ///< The balance after it, unless the server left it out.
};

/// Chips that move between a player and the banker, and the points on the screen between which they fly.
class ChipTransfer : public Model<ChipTransfer> {
    LUMORA_PROPERTY(engine::Vec2, fromPosition, FromPosition); ///< The player's.
    LUMORA_PROPERTY(engine::Vec2, toPosition, ToPosition);     ///< The banker's.
    LUMORA_PROPERTY(int, chip, Chip);                          ///< Negative when the banker pays.
};

/// What the server last said about the round. It is written when a frame arrives, and read when a phase plays.
class GameResult : public Model<GameResult> {
    LUMORA_PROPERTY(int, playerGameStatus, PlayerGameStatus, kWatchingStatus);
    LUMORA_PROPERTY(int, bankerIndex, BankerIndex);
    LUMORA_PROPERTY(RefList<PlayerGameResult>, playerGameResult, PlayerGameResult);
    LUMORA_PROPERTY(RefList<ChipTransfer>, chipTransfers, ChipTransfers);

    [[nodiscard]] bool isPlaying() const { return _playerGameStatus == kPlayingStatus; }
};

} // namespace lumora
