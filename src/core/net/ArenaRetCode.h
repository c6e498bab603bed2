#pragma once

namespace lumora {

/// What a server frame of the arena connection says.
enum class ArenaRetCode : int {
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

} // namespace lumora
