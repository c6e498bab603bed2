#pragma once

namespace lumora {

/// The number of a scene. A machine's is also the `machineId` that the server knows, so any number may turn up.
enum class SceneId : int {
    StartUp = 0, ///< Only ever an origin.
    Login = 1,
    Hall = 100,
    ArenaHall = 101,
    ClassicSlot = 1001,
    AllUpSlot = 1002,
    DisorderSlot = 1003,
    StartTogetherSlot = 1004,
    FirstComingSoon = 1005,
    LastComingSoon = 1008,
    ArenaClassicSlot = 2001,
    ArenaAllUpSlot = 2002,
    ArenaDisorderSlot = 2003,
};

[[nodiscard]] constexpr int toNumber(SceneId id) {
    return static_cast<int>(id);
}

[[nodiscard]] constexpr bool isSinglePlayerMachine(SceneId id) {
    return id >= SceneId::ClassicSlot && id <= SceneId::StartTogetherSlot;
}

/// Shown in the hall, but without a scene.
[[nodiscard]] constexpr bool isComingSoon(SceneId id) {
    return id >= SceneId::FirstComingSoon && id <= SceneId::LastComingSoon;
}

[[nodiscard]] constexpr bool isArenaTable(SceneId id) {
    return id >= SceneId::ArenaClassicSlot && id <= SceneId::ArenaDisorderSlot;
}

} // namespace lumora
