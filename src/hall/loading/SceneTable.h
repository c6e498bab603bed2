#pragma once

// The loading scene leads to scenes that lie above it. It finds them in this table, which the application fills.

#include <span>

#include "core/model/SceneId.h"
#include "engine/scene/Layer.h"

namespace lumora {

struct SceneEntry {
    SceneId id;
    engine::Scene* (*createScene)();
};

/// The entries must outlive the run.
void setSceneTable(std::span<const SceneEntry> entries);

/// Null for a number that has no scene.
[[nodiscard]] const SceneEntry* findScene(SceneId id);

} // namespace lumora
