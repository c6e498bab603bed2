#pragma once

#include <array>

#include "core/platform/JniCallback.h"
#include "hall/loading/SceneTable.h"
#include "hall/login/LoginScene.h"
#include "support/GameTest.h"

namespace lumora {

/// The way into the game. Each scene beyond the login is a stand-in that only says what it is.
class EntryTest : public support::GameTest {
protected:
    static constexpr const char* kHallList = "user/singleMachineList";

    void SetUp() override {
        GameTest::SetUp();
        setSceneTable(kScenes);
    }

    void launch() {
        GameTest::launch();
        setSceneTable(kScenes);
    }

    /// Long enough for a preload, and for a dialog to open or close.
    void settle() { wait(engine::Seconds(0.5)); }

    void choose(std::string_view what) {
        tap(what);
        settle();
    }

    void answerFacebook(const std::string& token) {
        JniCallback::connectCallback(token);
        settle();
    }

    /// The database's row as "id/token/Facebook token". Reading it drops what the account held only in memory.
    static std::string storedAccount() {
        const Account* account = DataManager::getInstance()->fetchAccount(true);
        return account->getId() + "/" + account->getToken() + "/" + account->getFBToken();
    }

    static engine::Scene* standIn(std::string_view text) {
        auto* layer = engine::make<engine::Layer>();
        layer->add(makeText(text, 20), {100, 20});
        return sceneWith(layer);
    }

private:
    static constexpr std::array kScenes{
        SceneEntry{SceneId::Login, LoginScene::createScene},
        SceneEntry{SceneId::Hall, [] { return standIn("the hall"); }},
        SceneEntry{SceneId::ArenaHall, [] { return standIn("the arena hall"); }},
        SceneEntry{SceneId::ClassicSlot, [] { return standIn("the machine"); }},
        SceneEntry{SceneId::ArenaClassicSlot, [] { return standIn("the table"); }},
    };
};

} // namespace lumora
