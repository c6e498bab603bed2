#pragma once

#include <string>

#include "core/model/SceneId.h"

namespace lumora {

enum class SlotIconAlignmentType { Centered = 0, LeftEdge = 1, RightEdge = 2 };

/// The pictures of a machine's tile.
struct TileArt {
    int number; ///< In the pictures' names.
    bool hasTitle = true;
    // The foreground is aligned, then shifted by a share of the tile's width and an offset.
    SlotIconAlignmentType alignment = SlotIconAlignmentType::Centered;
    float factor = 0;
    float offset = 0;

    /// "bg", "fg" or "title".
    [[nodiscard]] std::string picture(std::string_view part) const;
};

/// An arena table has the art of its single-player twin. Null for a machine without art, which gets no tile.
[[nodiscard]] const TileArt* findTileArt(SceneId id);

} // namespace lumora
