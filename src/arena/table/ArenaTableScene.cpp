/*
 * Joins the table's layers, the server connection and the phase queue into one running scene.
 * init() builds the parts, and the table starts once the slide-in is over. Server frames are
 * sorted by type in onMessage(): some act on the seats or notices at once, and the rest go to
 * _round. A timer drives the queue, whose phases come back through _play(), where connecting,
 * joining and reporting ready are handled here and the others by _round.
 */
#include "arena/table/ArenaTableScene.h"

#include "core/model/DataManager.h"
#include "core/net/WebSocketManager.h"
#include "core/platform/AudioManager.h"
#include "engine/nodes/Sprite.h"
#include "games/scene/ChipsLowBox.h"
#include "hall/bar/BaseProfileLayer.h"
#include "hall/loading/LoadingScene.h"
#include "slot/MachineSetup.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kDispatchTimer = "gamePhaseDispatcher";
constexpr Seconds kDispatchInterval = 0.5s;

WebSocketManager& arenaLink() {
    return *WebSocketManager::getInstance();
}

} // namespace

// The row found for the id is dereferenced unchecked, so an id without a row must not get here.
// The callbacks may use _round and _slide, which stay empty until init() fills them.
ArenaTableScene::ArenaTableScene(SceneId id)
    : _id(id),
      _row(*rules::findMachine(toNumber(id))),
      _queue([this](PVPGamePhase phase, const PhaseDone& done) { _play(phase, done); }),
      _notices(
          *this, [this] { _rejoin(); }, [this] { backAction(); }) {}

// Each step needs the ones before it: the slide takes the three layers, the seating takes the
// console and the cards, and the round takes the seating.
bool ArenaTableScene::init() {
    add(Sprite::fromFile(backgroundOf(_row)), size().center());
    _addProfileLayer();
    // Placed one full width to the right, out of view until it slides in.
    _tableLayer = add(make<TableLayer>(_row), {width(), 0});
    _addConsole();
    _slide.emplace(*_profileLayer, *_consoleLayer, *_tableLayer);

    _seating.emplace(*_consoleLayer, _tableLayer->cards());
    _seating->seatAll(DataManager::getInstance()->getSlotCompanions());
    _round.emplace(*add(make<Node>()), *_tableLayer, *_seating, _queue, [this] { _showChipsLow(); });
    // Started last, because a dispatched phase may reach _round.
    every(kDispatchTimer, kDispatchInterval, [this] { _queue.dispatch(); });
    return true;
}

void ArenaTableScene::_addProfileLayer() {
    _profileLayer = BaseProfileLayer::create();
    _profileLayer->initLayer(true);
    _profileLayer->addBackBtn();
    onClick(*add(_profileLayer)->getBackBtn(), [this] { backAction(); });
}

void ArenaTableScene::_addConsole() {
    _consoleLayer = ArenaSlotConsoleLayer::create(_id);
    _consoleLayer->initLayer();
    add(_consoleLayer)->getSpinBtn()->onTap([this] {
        playSound("sound-spintap.mp3");
        spinAction();
    });
}

void ArenaTableScene::onEnter() {
    AudioManager::getInstance()->playBackgroundMusic(_row.music, true);
    _slide->slideIn([this] { _startTable(); });
}

void ArenaTableScene::onExit() {
    _hangUp();
    stopSceneSounds();
}

void ArenaTableScene::onKeyReleased(Key key) {
    if (key == Key::Back) {
        backAction();
    }
}

void ArenaTableScene::backAction() {
    _slide->slideOut([this] { leaveFor(_id, SceneId::ArenaHall); });
}

void ArenaTableScene::spinAction() {
    // The notice without a rejoin is used here, unlike in onClose() and _showWaiting().
    arenaLink().isConnected() ? _round->pressSpin() : _notices.showCutOffWithoutRejoin();
}

void ArenaTableScene::_showChipsLow() {
    showChipsLowBox(*this, *_profileLayer, {"EXIT", [this] { backAction(); }});
}

// Runs when the slide-in ends. Only from here on does the scene receive the connection's events.
void ArenaTableScene::_startTable() {
    SlotMachine& machine = _tableLayer->machine();
    _consoleLayer->refresh(machine.getTotalBet());
    while (machine.getReels().size() < rules::kReelCount) {
        machine.addReel();
    }
    arenaLink().setSubDelegate(this);
    for (Player* player : DataManager::getInstance()->getSlotJoinedCompanions()) {
        _seating->seat(player);
    }
    // Emptied once they are seated, so that the same arrivals are not seated again from this list
    // later.
    DataManager::getInstance()->setSlotJoinedCompanions({});
    _queue.add(PVPGamePhase::Join);
    _queue.add(PVPGamePhase::Ready);
}

// Starts the chain that brings the player back: the Connect phase opens the connection, onOpen()
// queues Join, and the reply to that seats the players and queues Ready.
void ArenaTableScene::_rejoin() {
    _hangUp(); // Or a late frame of the old connection could put a round in front of the join.
    _consoleLayer->refresh(_row.totalBet());
    _consoleLayer->showBanker(false);
    _consoleLayer->showInfo("Please wait for your turn...");
    _queue.add(PVPGamePhase::Connect);
}

// Resigning comes first so that the close made here does not reach onClose(), which could put up
// the cut-off box.
void ArenaTableScene::_hangUp() {
    arenaLink().resignSubDelegate(this);
    arenaLink().disconnect();
    _round->abandon();
}

bool ArenaTableScene::onOpen(WebSocket& /*socket*/) {
    _notices.hideLoadingToast();
    _queue.add(PVPGamePhase::Join);
    return true;
}

bool ArenaTableScene::onMessage(WebSocket& /*socket*/, const WebSocket::Message& message) {
    // A message that cannot be read as a frame is dropped. Otherwise the record's type picks the
    // _take() overload, and a type without one of its own falls to the generic overload, which
    // hands it to _round.
    if (const std::optional<ServerFrame> frame = readServerFrame(message)) {
        std::visit([this](const auto& record) { _take(record); }, *frame);
    }
    return true;
}

bool ArenaTableScene::onClose(WebSocket& /*socket*/) {
    // Otherwise either the join has been refused, and its box is up, or it has yet to find the connection gone.
    if (_hasJoined || _notices.isLoading()) {
        _notices.showCutOff();
    }
    return true;
}

bool ArenaTableScene::onError(WebSocket& /*socket*/, WebSocket::Error /*error*/) {
    return true;
}

void ArenaTableScene::_take(const frames::JoinReply& reply) {
    _notices.hideLoadingToast();
    _hasJoined = true;
    // Fills the seats that the Join phase has emptied.
    _seating->seatAll(reply.players);
    _queue.add(PVPGamePhase::Ready);
}

void ArenaTableScene::_take(const frames::IdlePrompt& /*prompt*/) {
    // The answer is sent from the callback, not on arrival of the prompt.
    _notices.askIfStillThere([] { arenaLink().send(stillHereFrame()); });
}

// The phases handled here send or start something and are done at once, without waiting for the
// server. Those of the round get done passed on, so _round decides when they are over.
void ArenaTableScene::_play(PVPGamePhase phase, const PhaseDone& done) {
    switch (phase) {
    case PVPGamePhase::Connect: _pvpGamePhaseConnect(); break;
    case PVPGamePhase::Join: _pvpGamePhaseJoin(); break;
    case PVPGamePhase::Ready: arenaLink().send(readyFrame()); break;
    default: return _round->play(phase, done);
    }
    done();
}

void ArenaTableScene::_pvpGamePhaseConnect() {
    // _hangUp() has resigned the scene, so it must sign up again before connecting, or onOpen()
    // would not be called. The toast comes after connect() because _showWaiting() looks at the
    // state of the connection.
    arenaLink().setSubDelegate(this);
    arenaLink().connect();
    _showWaiting("Connecting...");
}

void ArenaTableScene::_pvpGamePhaseJoin() {
    _showWaiting("Finding you a seat...");
    _seating->vacateAll();
    arenaLink().send(joinFrame(_id));
}

/// Without a connection no event would ever take the toast away.
void ArenaTableScene::_showWaiting(std::string_view text) {
    // A connection still being opened counts too, as that is the usual state during the Connect
    // phase.
    if (arenaLink().isConnected() || arenaLink().isConnecting()) {
        _notices.showLoadingToast(text);
    } else {
        _notices.showCutOff();
    }
}

} // namespace lumora
