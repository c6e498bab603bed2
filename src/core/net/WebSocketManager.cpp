/*
 * Drives one WebSocket from connect to close and offers its events to a sub-delegate, whose true
 * answer to an open, message or close skips the manager's own step. Frames sent while connecting
 * wait in a queue that is flushed on open. Each connect or disconnect raises a generation number,
 * by which delayed callbacks and nested calls find out that the connection has changed.
 */
#include "core/net/WebSocketManager.h"

#include "core/model/DataManager.h"
#include "core/net/ArenaRetCode.h"
#include "core/net/Replies.h"
#include "core/net/ServerAddress.h"
#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

namespace {

void noteArrival(const Json& frame) {
    if (ArenaRetCode{frame["retCode"].asInt()} != ArenaRetCode::PlayerJoined) {
        return;
    }
    Player* player = readPlayer(frame["detail"]["joinPlayer"]);
    player->setCoin(0); // The table learns these two from its join reply.
    player->setLike(0);
    DataManager::getInstance()->addSlotJoinedCompanions(player);
}

} // namespace

void WebSocketManager::resignSubDelegate(const WebSocketDelegate* delegate) {
    if (_subDelegate == delegate) {
        _subDelegate = nullptr;
    }
}

void WebSocketManager::connect() {
    // The KeepAlive holds a reference to the socket, so it has to go before the assignment below
    // destroys the old connection.
    _keepAlive.reset();
    ++_generation;
    _connection = WebSocket::open(serverAddress().socketUrl(), *this);
}

void WebSocketManager::disconnect() {
    _pending.clear();
    _keepAlive.reset();
    const auto generation = ++_generation;
    // Moved out first, so that a sub-delegate that calls connect from its onClose fills an empty
    // member and does not destroy the socket that is still closing.
    if (const auto closing = std::move(_connection)) {
        closing->close();
    }
    // A different number means that connect ran during the close, and its sub-delegate must stay.
    if (_generation == generation) {
        _subDelegate = nullptr;
    }
}

void WebSocketManager::send(std::string frame) {
    if (isConnected()) {
        _connection->send(std::move(frame));
    } else if (isConnecting()) {
        _pending.push_back(std::move(frame));
    }
}

bool WebSocketManager::isConnected() const {
    return _connection && _connection->state() == WebSocket::State::Open;
}

bool WebSocketManager::isConnecting() const {
    return _connection && _connection->state() == WebSocket::State::Connecting;
}

void WebSocketManager::onOpen(WebSocket& socket) {
    debugLog("WebSocketManager::onOpen");
    // The silence callback can arrive after this connection was replaced, so it carries the
    // generation it was made for and does nothing if that has passed.
    _keepAlive = std::make_unique<KeepAlive>(socket, _keepAliveTiming, [this, generation = _generation] {
        // The worker sees only the pongs handled here, and none are while the game is in the background.
        if (generation == _generation && (!_keepAlive || _keepAlive->hasGoneSilent())) {
            disconnect();
        }
    });
    if (_subDelegate && _subDelegate->onOpen(socket)) {
        return;
    }
    // The queue is emptied before the loop, because send may append to it again if the state has
    // changed meanwhile.
    for (std::string& frame : std::exchange(_pending, {})) {
        send(std::move(frame));
    }
}

void WebSocketManager::onMessage(WebSocket& socket, const WebSocket::Message& message) {
    if (message.isText) {
        debugLog("WebSocketManager::onMessage: %s", message.data.c_str());
    }
    if (_subDelegate && _subDelegate->onMessage(socket, message)) {
        return;
    }
    if (message.isText) {
        noteArrival(Json::parse(message.data));
    }
}

void WebSocketManager::onPong(WebSocket& /*socket*/, const WebSocket::Message& payload) {
    if (_keepAlive) {
        _keepAlive->notePong();
    }
    if (payload.isText) {
        debugLog("WebSocketManager::onPong: %s", payload.data.c_str());
    }
}

void WebSocketManager::onClose(WebSocket& socket) {
    debugLog("WebSocketManager::onClose");
    if (_subDelegate && _subDelegate->onClose(socket)) {
        return;
    }
    _pending.clear();
    _keepAlive.reset();
}

void WebSocketManager::onError(WebSocket& socket, WebSocket::Error error) {
    debugLog("WebSocketManager::onError");
    // The answer is ignored, as the manager has no further step of its own here.
    if (_subDelegate) {
        _subDelegate->onError(socket, error);
    }
}

} // namespace lumora
