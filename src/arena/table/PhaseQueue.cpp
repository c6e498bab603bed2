/*
 * Phases wait in a queue of messages, each of which goes from waiting to running to done.
 * Completion only marks the message; the next pass of the dispatch loop removes it and looks at
 * the new front. A front that still runs holds back everything behind it, so dispatching has to be
 * repeated for the queue to move on.
 */
#include "arena/table/PhaseQueue.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace lumora {

using namespace engine;

namespace {

const char* nameOf(PVPGamePhase phase) {
    switch (phase) {
    case PVPGamePhase::Connect: return "CONNECT";
    case PVPGamePhase::Join: return "JOIN";
    case PVPGamePhase::Ready: return "READY";
    case PVPGamePhase::Start: return "START";
    case PVPGamePhase::SelectBanker: return "SELECT_BANKER";
    case PVPGamePhase::Spin: return "SPIN";
    case PVPGamePhase::ShowSpinResult: return "SHOW_SPIN_RESULT";
    case PVPGamePhase::ShowGameResultLayer: return "SHOW_GAME_RESULT_LAYER";
    case PVPGamePhase::ShowChipTransferToBanker: return "SHOW_CHIP_TRANSFER_TO_BANKER";
    case PVPGamePhase::ShowChipTransferFromBanker: return "SHOW_CHIP_TRANSFER_FROM_BANKER";
    case PVPGamePhase::ShowGameResult: return "SHOW_GAME_RESULT";
    }
    return "";
}

void logProgress(const SocketMessage& message, const char* progress) {
    debugLog("SocketMessage - PVPGamePhase::%s - %s", nameOf(message.getGamePhase()), progress);
}

} // namespace

void PhaseQueue::add(PVPGamePhase phase) {
    const std::scoped_lock lock(_queueMutex);
    _messageQueue.emplace_back(SocketMessage::create())->setGamePhase(phase);
    debugLog("_addSocketMessage(PVPGamePhase::%s)", nameOf(phase));
}

void PhaseQueue::clear() {
    const std::scoped_lock lock(_queueMutex);
    // A running phase loses its place too. Its callback still owns the message and can mark it,
    // but that no longer affects the queue.
    _messageQueue.clear();
}

bool PhaseQueue::holds(PVPGamePhase phase) const {
    const std::scoped_lock lock(_queueMutex);
    return std::ranges::any_of(_messageQueue, [phase](const SocketMessage* message) {
        // A finished phase may still lie in the queue until the next dispatch, so it is not
        // counted.
        return message->getGamePhase() == phase && message->getMessagePhase() != MessagePhase::Done;
    });
}

void PhaseQueue::dispatch() {
    while (const Ref<SocketMessage> message = _nextToStart()) {
        // Must come before the handler, which may finish at once; set afterwards, it would
        // overwrite Done and block the queue.
        message->setMessagePhase(MessagePhase::Running);
        _handler(message->getGamePhase(), [message] { message->setMessagePhase(MessagePhase::Done); });
        logProgress(*message, "START");
    }
}

Ref<SocketMessage> PhaseQueue::_nextToStart() {
    const std::scoped_lock lock(_queueMutex);
    while (!_messageQueue.empty() && _messageQueue.front()->getMessagePhase() == MessagePhase::Done) {
        logProgress(*_messageQueue.front(), "DONE");
        _messageQueue.pop_front();
    }
    // With a done, a running and a waiting phase, the first is dropped and the second gives null,
    // so the third stays put.
    const bool isWaiting = !_messageQueue.empty() && _messageQueue.front()->getMessagePhase() == MessagePhase::Waiting;
    return isWaiting ? _messageQueue.front() : nullptr;
}

} // namespace lumora
