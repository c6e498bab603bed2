/*
 * Brings the game up when the platform launches it, and pauses or resumes its animation as it
 * leaves or regains the foreground. The launch sets the search paths, opens a window if there is
 * none, starts the managers for data, settings and HTTP, and hands over the scene table before the
 * first loading scene is shown. If no window can be had, it stops before the managers are started
 * and reports false.
 */
#include "app/AppDelegate.h"

#include "app/Scenes.h"
#include "core/model/DataManager.h"
#include "core/net/HttpManager.h"
#include "core/storage/SettingManager.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "hall/loading/StartLoadingScene.h"
#include "hall/loading/TitleScreen.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kDesignResolution{1140, 640};

void setSearchPaths() {
    files().setSearchPaths({"fonts", "sounds", "particles", "armature", "armature/hechengzhuangtai",
                            "armature/ChipsHalo", "images", "images/Common", "images/LoginScene", "images/SlotCommon",
                            "images/ArenaSlotCommon", "images/ArenaClassicSlot", "images/ArenaGameHall",
                            "images/GameHall", "images/ClassicSlot", "images/AllUpSlot", "images/DisorderSlot",
                            "images/StartTogetherSlot"});
}

} // namespace

SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    setSearchPaths();
    // A view that already exists is kept, so its window is not opened again and the title art is
    // not decoded ahead.
    if (!director().view()) {
        decodeTitleArtAhead();
        director().setView(openWindow("LumoraStar", kDesignResolution, surfaceFormat()));
    }
    if (!director().view()) {
        return false;
    }
    director().setFrameInterval(1.0s / 60);
    director().view()->setDesignResolution(kDesignResolution);

    DataManager::getInstance()->init();
    SettingManager::getInstance()->init();
    HttpManager::prepare();

    // The loading scene is given its destinations before it is made.
    setSceneTable(allScenes());
    director().replaceScene(StartLoadingScene::createScene());
    return true;
}

void AppDelegate::onBackground() {
    director().stopAnimation();
}

void AppDelegate::onForeground() {
    director().startAnimation();
}

Application& startApplication() {
    debugLog("LumoraStar is starting");
    // Made on the first call; later calls return the same object.
    static AppDelegate application;
    return application;
}

} // namespace lumora
