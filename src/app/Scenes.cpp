#include "app/Scenes.h"

#include <vector>

#include "arena/lobby/GameArenaScene.h"
#include "arena/table/ArenaTables.h"
#include "hall/lobby/GameHallSceneEx.h"
#include "hall/login/LoginScene.h"

namespace lumora {

std::span<const SceneEntry> allScenes() {
    static const std::vector<SceneEntry> scenes{
        {SceneId::Login, LoginScene::createScene},
        {SceneId::Hall, GameHallSceneEx::createScene},
        {SceneId::ArenaHall, GameArenaScene::createScene},
        {SceneId::ArenaClassicSlot, ArenaClassicSlotScene::createScene},
        {SceneId::ArenaAllUpSlot, ArenaAllUpSlotScene::createScene},
        {SceneId::ArenaDisorderSlot, ArenaDisorderSlotScene::createScene},
    };
    return scenes;
}

} // namespace lumora
