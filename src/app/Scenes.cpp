/*
 * Ties each scene id to the function that makes its scene, so that the loading code can build a
 * scene from its id alone.
 */
#include "app/Scenes.h"

#include <vector>

#include "arena/lobby/GameArenaScene.h"
#include "arena/table/ArenaTables.h"
#include "games/scene/SlotScene.h"
#include "hall/lobby/GameHallSceneEx.h"
#include "hall/login/LoginScene.h"

namespace lumora {

std::span<const SceneEntry> allScenes() {
    // The span that is returned does not own its entries, so the table is static and outlives
    // every caller. The entries hold functions, not scenes: nothing is built until one is called.
    static const std::vector<SceneEntry> scenes{
        {SceneId::Login, LoginScene::createScene},
        {SceneId::Hall, GameHallSceneEx::createScene},
        {SceneId::ArenaHall, GameArenaScene::createScene},
        {SceneId::ClassicSlot, ClassicSlotScene::createScene},
        {SceneId::AllUpSlot, AllUpSlotScene::createScene},
        {SceneId::DisorderSlot, DisorderSlotScene::createScene},
        {SceneId::StartTogetherSlot, StartTogetherSlotScene::createScene},
        {SceneId::ArenaClassicSlot, ArenaClassicSlotScene::createScene},
        {SceneId::ArenaAllUpSlot, ArenaAllUpSlotScene::createScene},
        {SceneId::ArenaDisorderSlot, ArenaDisorderSlotScene::createScene},
    };
    return scenes;
}

} // namespace lumora
