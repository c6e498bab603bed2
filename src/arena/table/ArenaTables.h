#pragma once

#include "arena/table/ArenaTableScene.h"

namespace lumora {

// The three tables differ only in their row of the rules.

template <SceneId kId>
class ArenaTableOf : public ArenaTableScene {
public:
    static_assert(isArenaTable(kId));

    [[nodiscard]] static engine::Scene* createScene() { return sceneWith(engine::make<ArenaTableOf>()); }

    ArenaTableOf() : ArenaTableScene(kId) {}
};

using ArenaClassicSlotScene = ArenaTableOf<SceneId::ArenaClassicSlot>;
using ArenaAllUpSlotScene = ArenaTableOf<SceneId::ArenaAllUpSlot>;
using ArenaDisorderSlotScene = ArenaTableOf<SceneId::ArenaDisorderSlot>;

} // namespace lumora
