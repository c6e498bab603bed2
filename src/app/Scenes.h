#pragma once

#include <span>

#include "hall/loading/SceneTable.h"

namespace lumora {

/// Every scene that the loading scene leads to.
[[nodiscard]] std::span<const SceneEntry> allScenes();

} // namespace lumora
