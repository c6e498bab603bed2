#include "app/Scenes.h"

#include <vector>

#include "hall/login/LoginScene.h"

namespace lumora {

std::span<const SceneEntry> allScenes() {
    static const std::vector<SceneEntry> scenes{
        {SceneId::Login, LoginScene::createScene},
    };
    return scenes;
}

} // namespace lumora
