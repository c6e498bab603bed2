#include "hall/lobby/TileArt.h"

#include <array>

#include <fmt/core.h>

namespace lumora {

namespace {

constexpr std::array kTileArt{
    TileArt{.number = 1, .alignment = SlotIconAlignmentType::LeftEdge, .factor = -0.15f},
    TileArt{.number = 2, .offset = -2},
    TileArt{.number = 3, .alignment = SlotIconAlignmentType::LeftEdge, .factor = -0.075f},
    TileArt{.number = 4},
    TileArt{.number = 5, .hasTitle = false},
    TileArt{.number = 6, .hasTitle = false},
    TileArt{.number = 7, .hasTitle = false},
    TileArt{.number = 8, .hasTitle = false},
};

} // namespace

std::string TileArt::picture(std::string_view part) const {
    return fmt::format("slot-icon-{:02}-{}.png", number, part);
}

const TileArt* findTileArt(SceneId id) {
    if (isArenaTable(id)) {
        return &kTileArt[toNumber(id) - toNumber(SceneId::ArenaClassicSlot)];
    }
    if (isSinglePlayerMachine(id) || isComingSoon(id)) {
        return &kTileArt[toNumber(id) - toNumber(SceneId::ClassicSlot)];
    }
    return nullptr;
}

} // namespace lumora
