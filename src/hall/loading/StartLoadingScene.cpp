/*
 * Swaps itself for the loading scene as soon as it is entered, passing on the StartUp and Login
 * ids.
 */
#include "hall/loading/StartLoadingScene.h"

#include "engine/scene/Director.h"
#include "hall/loading/LoadingScene.h"

namespace lumora {

using namespace engine;

Scene* StartLoadingScene::createScene() {
    return sceneWith(make<StartLoadingScene>());
}

void StartLoadingScene::onEnter() {
    director().replaceScene(LoadingScene::createScene(SceneId::StartUp, SceneId::Login, false));
}

} // namespace lumora
