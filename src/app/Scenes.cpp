#include "app/Scenes.h"

#include <vector>

#include "hall/lobby/GameHallSceneEx.h"
#include "hall/login/LoginScene.h"

namespace lumora {

std::span<const SceneEntry> allScenes() {
    static const std::vector<SceneEntry> scenes{
        {SceneId::Login, LoginScene::createScene},
        {SceneId::Hall, GameHallSceneEx::createScene},
    };
    return scenes;
}

} // namespace lumora
