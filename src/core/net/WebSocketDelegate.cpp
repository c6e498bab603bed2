/*
 * Supplies default handlers that log the event and return false, so that the manager carries on
 * with its own handling.
 */
#include "core/net/WebSocketDelegate.h"

#include "core/net/WebSocketManager.h"
#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

WebSocketDelegate::~WebSocketDelegate() {
    // The manager compares pointers, so the death of a delegate that was already replaced does not
    // remove its successor.
    WebSocketManager::getInstance()->resignSubDelegate(this);
}

bool WebSocketDelegate::onOpen(WebSocket& /*socket*/) {
    debugLog("WebSocketDelegate::onOpen");
    return false;
}

bool WebSocketDelegate::onMessage(WebSocket& /*socket*/, const WebSocket::Message& /*message*/) {
    debugLog("WebSocketDelegate::onMessage");
    return false;
}

bool WebSocketDelegate::onClose(WebSocket& /*socket*/) {
    debugLog("WebSocketDelegate::onClose");
    return false;
}

bool WebSocketDelegate::onError(WebSocket& /*socket*/, WebSocket::Error /*error*/) {
    debugLog("WebSocketDelegate::onError");
    return false;
}

} // namespace lumora
