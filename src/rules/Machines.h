#pragma once

// The seven machines as constant data. The game, the local server and the help pictures all read these rows, so
// what is shown, what is played and what is paid cannot drift apart.

#include <array>
#include <span>
#include <string_view>

#include "rules/PayLines.h"
#include "rules/Payouts.h"

namespace rules {

enum class SlotDirection { Down = 0, Up = 1, Alternating = 2 };
enum class SlotStartMode { OneByOne = 0, Together = 1 };
enum class SlotStopMode { Bounce = 0, Snap = 1 };

/// The face that SPIN shows when auto-spin is turned off or a bonus counter runs out.
enum class FaceVariant {
    A, ///< The face of whatever still runs.
    B, ///< Always the plain face.
};

inline constexpr int kReelWidth = 155;
inline constexpr int kReelGap = 7;
inline constexpr int kMachineHeight = 465;

inline constexpr int kBetStep = 2;
inline constexpr int kMinimumBetPerLine = 5;
inline constexpr int kMaximumBetPerLine = 1280;

/// The world of a machine, which an arena table shares with its single-player twin.
struct Theme {
    std::string_view title;
    std::string_view prefix; ///< Of its resources: "slot-01" has "slot-01-bg.png", "slot-01-03.png" and so on.
    std::string_view bonusFrame;
    std::string_view scatterFrame;
    std::span<const Pays> pays;
    int lineCount;
    int reelMarginLeft;
    int frameOffsetY = 0; ///< Of the reel frame's picture above the machine's centre.
    bool isTopWinLine = false;

    [[nodiscard]] constexpr int symbolCount() const { return static_cast<int>(pays.size()); }
    [[nodiscard]] constexpr int width() const {
        return 2 * reelMarginLeft + kReelCount * kReelWidth + (kReelCount - 1) * kReelGap;
    }
};

inline constexpr Theme kLuckyClassic{
    .title = "Lucky Classic",
    .prefix = "slot-01",
    .bonusFrame = "slot-01-wild.png",
    .scatterFrame = "slot-01-scatter.png",
    .pays = kSixSymbolPays,
    .lineCount = 10,
    .reelMarginLeft = 38,
};
inline constexpr Theme kSkyHigh{
    .title = "Sky High",
    .prefix = "slot-02",
    .bonusFrame = "slot-02-bonus.png",
    .scatterFrame = "slot-02-scatter.png",
    .pays = kSixSymbolPays,
    .lineCount = 20,
    .reelMarginLeft = 27,
    .isTopWinLine = true,
};
inline constexpr Theme kWildJungle{
    .title = "Wild Jungle",
    .prefix = "slot-03",
    .bonusFrame = "slot-03-bonus.png",
    .scatterFrame = "slot-03-scatter.png",
    .pays = kEightSymbolPays,
    .lineCount = 30,
    .reelMarginLeft = 23,
    .isTopWinLine = true,
};
inline constexpr Theme kGemCascade{
    .title = "Gem Cascade",
    .prefix = "slot-04",
    .bonusFrame = "slot-04-wild.png",
    .scatterFrame = "slot-04-wild.png",
    .pays = kTenSymbolPays,
    .lineCount = 30,
    .reelMarginLeft = 60,
    .frameOffsetY = 15,
};

struct Machine {
    int id; ///< The number of its scene, and the `machineId` that the server knows.
    const Theme& theme;
    std::string_view music;
    int betPerLine; ///< On entering; fixed at an arena table.
    SlotStartMode startMode = SlotStartMode::OneByOne;
    SlotStopMode stopMode = SlotStopMode::Bounce;
    SlotDirection direction = SlotDirection::Down;
    bool isCascade = false;
    bool isArena = false;
    FaceVariant faceVariant = FaceVariant::A;

    // Percent chances among the symbols that roll past. What the reels stop on is the server's choice.
    int wildChance = 5;
    int bonusChance = 0;

    [[nodiscard]] constexpr int totalBet() const { return betPerLine * theme.lineCount; }
};

constexpr Machine arenaTable(int id, const Theme& theme, int betPerLine) {
    return {.id = id,
            .theme = theme,
            .music = "bgm-slot-arena.mp3",
            .betPerLine = betPerLine,
            .direction = SlotDirection::Alternating,
            .isArena = true,
            .wildChance = 0,
            .bonusChance = 5};
}

inline constexpr std::array kMachines{
    Machine{.id = 1001,
            .theme = kLuckyClassic,
            .music = "bgm-slot-01.mp3",
            .betPerLine = 5,
            .stopMode = SlotStopMode::Snap},
    Machine{
        .id = 1002, .theme = kSkyHigh, .music = "bgm-slot-02.mp3", .betPerLine = 10, .direction = SlotDirection::Up},
    Machine{.id = 1003,
            .theme = kWildJungle,
            .music = "bgm-slot-03.mp3",
            .betPerLine = 20,
            .direction = SlotDirection::Alternating,
            .faceVariant = FaceVariant::B},
    Machine{.id = 1004,
            .theme = kGemCascade,
            .music = "bgm-slot-04.mp3",
            .betPerLine = 80,
            .startMode = SlotStartMode::Together,
            .stopMode = SlotStopMode::Snap,
            .isCascade = true,
            .faceVariant = FaceVariant::B},
    arenaTable(2001, kLuckyClassic, 20),
    arenaTable(2002, kSkyHigh, 50),
    arenaTable(2003, kWildJungle, 100),
};

/// Null when no machine has that id.
[[nodiscard]] constexpr const Machine* findMachine(int id) {
    for (const Machine& machine : kMachines) {
        if (machine.id == id) {
            return &machine;
        }
    }
    return nullptr;
}

} // namespace rules
