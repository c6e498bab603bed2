/*
 * Carries the game from one scene to the next by polling. init() settles the real target first,
 * because the resources, the list request and the arena connection all depend on it. Replies and
 * socket events only set or clear _isDataPending and _isSocketPending, retry, or show a box;
 * _update() looks at these every frame and leaves once nothing is pending. The other way out is a
 * button of the socket box, which gives up the table through _backAction().
 */
#include "hall/loading/LoadingScene.h"

#include "core/model/DataManager.h"
#include "core/net/ArenaRetCode.h"
#include "core/net/HttpSubject.h"
#include "core/net/Replies.h"
#include "core/net/WebSocketManager.h"
#include "engine/action/Tweens.h"
#include "engine/base/Log.h"
#include "engine/graphics/Caches.h"
#include "engine/scene/Director.h"
#include "hall/loading/MachineLists.h"
#include "hall/loading/PushKit.h"
#include "hall/loading/SceneTable.h"
#include "hall/loading/TitleScreen.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kUpdateTimer = "update";
constexpr int kMostReconnections = 3;
constexpr Seconds kJumpTime = 0.2s;
constexpr float kJumpHeight = 30;

WebSocketManager& arenaLink() {
    return *WebSocketManager::getInstance();
}

SceneId realTarget(SceneId wanted) {
    if (wanted == SceneId::Login) {
        const Account* stored = DataManager::getInstance()->fetchAccount(true);
        // Login stays the target only for an account that is empty and not isFacebook(); either
        // one alone is enough for the hall.
        return stored->isEmpty() && !stored->isFacebook() ? SceneId::Login : SceneId::Hall;
    }
    return findScene(wanted) ? wanted : SceneId::Hall;
}

/// In this order, since animations hold frames and frames hold textures.
void purgeCaches() {
    animationCache().clear();
    frameCache().purgeUnused();
    textureCache().purgeUnused();
}

} // namespace

Scene* LoadingScene::createScene(SceneId from, SceneId to, bool purge) {
    return sceneWith(create(from, to, purge));
}

bool LoadingScene::init() {
    initPushKit(true);
    // This compares the order of the ids: Login and those before it count as a reboot.
    DataManager::getInstance()->setIsReboot(_from <= SceneId::Login);
    _to = realTarget(_to);

    // Before the purge, which then spares the backdrop: it is slow to decode.
    addTitleArt(*this);
    _loadingLabel = add(Label::bitmap("Loading...", "loading-export.fnt"), belowTitleArt());

    const std::string configId = std::to_string(toNumber(_to));
    debugLog("loading - %s", configId.c_str());
    _preloader.setFiles(SlotMachineConfigs::getInstance()->getLoadableResources(configId));
    if (_purges) {
        purgeCaches();
    }
    _loadData();
    _loadSocket();
    everyFrame(kUpdateTimer, [this] { _update(); });
    return true;
}

void LoadingScene::onEnter() {
    // The pause is as long as a jump, so the next letter starts as the last one lands.
    run(forever(sequence(call([this] { _jumpNextLetter(); }), delay(kJumpTime))));
}

void LoadingScene::onExit() {
    arenaLink().resignSubDelegate(this);
}

void LoadingScene::_jumpNextLetter() {
    if (Node* letter = _loadingLabel->letter(_nextLetter)) {
        letter->run(jump(kJumpTime, kJumpHeight));
    }
    if (++_nextLetter >= _loadingLabel->letterCount()) {
        _nextLetter = 0;
    }
}

void LoadingScene::_loadData() {
    if (_to == SceneId::Hall) {
        _requestList("user/singleMachineList", takeHallList);
    } else if (_to == SceneId::ArenaHall) {
        _requestList("user/pvpMachineList", takeArenaList);
    }
}

void LoadingScene::_requestList(const char* endpoint, void (*take)(const Json& detail)) {
    _isDataPending = true;
    const auto onSuccess = [this, take](const Json& detail) {
        // The lists are taken before the flag clears, so the target scene cannot start without
        // them.
        take(detail);
        _isDataPending = false;
    };
    _api.send({.endpoint = endpoint, .onSuccess = onSuccess, .reportsUnreadable = true});
}

void LoadingScene::_loadSocket() {
    if (!isArenaTable(_to)) {
        return;
    }
    _isSocketPending = true;
    // Set before connecting, so that this scene hears the outcome of the attempt.
    arenaLink().setSubDelegate(this);
    arenaLink().connect();
    if (!arenaLink().isConnecting()) {
        _reconnectOrGiveUp(); // It could not even be set up, so no close will come.
    }
}

void LoadingScene::_reconnectOrGiveUp() {
    // The first attempt is not counted, so the box comes after the fourth failure. _retries also
    // bounds the recursion with _loadSocket(). It is not set back, so after the box a failed RETRY
    // brings the next box at once.
    if (_retries < kMostReconnections) {
        ++_retries;
        _loadSocket();
        return;
    }
    const BoxButton ok{"OK", [this] { _backAction(); }};
    _showSocketBox({.title = "NETWORK ERROR", .text = "Unable to join the slot game.", .buttons{ok}});
}

/// The loading waits for the answer, even if the connection had been open.
void LoadingScene::_showSocketBox(const MessageBox& box) {
    _isSocketPending = true;
    if (_socketBox) {
        _socketBox->close();
    }
    _socketBox = showMessageBox(*this, box);
}

bool LoadingScene::onOpen(WebSocket& /*socket*/) {
    debugLog("LoadingScene::onOpen");
    // An open connection is enough to go on. A join reply clears the flag as well, which counts
    // when an error frame has set it again on a connection that stayed open.
    _isSocketPending = false;
    return false;
}

bool LoadingScene::onMessage(WebSocket& /*socket*/, const WebSocket::Message& message) {
    debugLog("LoadingScene::onMessage");
    const Json frame = message.isText ? Json::parse(message.data) : Json();
    if (const ArenaRetCode code{frame["retCode"].asInt()}; code == ArenaRetCode::JoinReply) {
        _takeJoinReply(frame["detail"]);
    } else if (code == ArenaRetCode::Error) {
        _showSocketBox({.title = "ERROR",
                        .text = frame["retMessage"].asText(),
                        .buttons{{"RETRY", [this] { _loadSocket(); }}, {"QUIT", [this] { _backAction(); }}}});
    }
    return false;
}

bool LoadingScene::onClose(WebSocket& /*socket*/) {
    debugLog("LoadingScene::onClose");
    _reconnectOrGiveUp();
    return false;
}

// Retrying is left to onClose(), so a failure that raises both events uses up one retry.
bool LoadingScene::onError(WebSocket& /*socket*/, WebSocket::Error /*error*/) {
    debugLog("LoadingScene::onError");
    return false;
}

void LoadingScene::_takeJoinReply(const Json& detail) {
    DataManager::getInstance()->setSlotJoinedCompanions({});
    DataManager::getInstance()->setSlotCompanions(readList(detail["playerList"], readPlayer));
    _isSocketPending = false;
    // Later frames belong to the table, and a later close must not start a reconnection from here.
    arenaLink().resignSubDelegate(this);
}

void LoadingScene::_update() {
    _preloader.advance();
    // A connection made again by itself, or a late join reply, is no answer to the box.
    const bool isAsking = _socketBox && !_socketBox->isClosing();
    if (_preloader.isDone() && !_isDataPending && !_isSocketPending && !isAsking) {
        _loadDone();
    }
}

void LoadingScene::_loadDone() {
    _goTo(_to);
}

/// Only a table that cannot be joined leads back.
void LoadingScene::_backAction() {
    // Resigning comes before disconnecting, or the close would reach onClose() and connect again.
    arenaLink().resignSubDelegate(this);
    arenaLink().disconnect();
    _goTo(SceneId::ArenaHall);
}

void LoadingScene::_goTo(SceneId scene) {
    // Without this, _update() could ask for another scene change while this one is under way.
    cancelTimer(kUpdateTimer);
    if (const SceneEntry* entry = findScene(scene)) {
        director().replaceScene(entry->createScene());
    }
}

void leaveFor(SceneId from, SceneId to, bool purge) {
    // The observers go before the loading scene is built, since that sends a list request of its
    // own.
    HttpSubject::getInstance()->DelAllHttpObserver();
    director().replaceScene(LoadingScene::createScene(from, to, purge));
}

void restartGame() {
    // Replacing alone would swap just the top scene. Login is then resolved again by realTarget(),
    // so a stored account still ends in the hall.
    director().popToRootScene();
    leaveFor(SceneId::StartUp, SceneId::Login);
}

} // namespace lumora
