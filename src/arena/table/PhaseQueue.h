#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "arena/protocol/RoundRecords.h"

namespace lumora {

/// Ends the phase that it was handed to, and never another one. It may be called late, or more than once.
using PhaseDone = std::function<void()>;

/// The phases that a table has yet to play. They play in order, one at a time, each until it says that it is done.
class PhaseQueue {
public:
    using Handler = std::function<void(PVPGamePhase phase, const PhaseDone& done)>;

    explicit PhaseQueue(Handler handler) : _handler(std::move(handler)) {}

    void add(PVPGamePhase phase);
    void clear();
    /// Whether such a phase waits or runs.
    [[nodiscard]] bool holds(PVPGamePhase phase) const;

    /// Drops what is done and starts what is next. Phases that are done at once follow each other within the call.
    void dispatch();

private:
    /// Null when no phase is left, or the first still runs.
    [[nodiscard]] engine::Ref<SocketMessage> _nextToStart();

    Handler _handler;
    std::deque<engine::Ref<SocketMessage>> _messageQueue;
    mutable std::mutex _queueMutex; ///< Not held while a handler runs, so that it may look at the queue.
};

} // namespace lumora
