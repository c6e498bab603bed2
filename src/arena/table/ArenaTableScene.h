#pragma once

// An arena table: up to five players spin against a banker, round after round. The server decides all of it, and the
// table plays it back.
//
// The loading scene has opened the connection; the table takes it over once it has slid in, and closes it on leaving.
// A frame that starts something to watch becomes phases in a queue, which is looked at twice a second. Arrivals,
// departures, spin results, prompts and errors are handled as they come. Joining again empties the queue.

#include "arena/table/Round.h"
#include "arena/table/TableNotices.h"
#include "core/net/WebSocketDelegate.h"
#include "games/scene/SlideTransition.h"

namespace lumora {

class BaseProfileLayer;

class ArenaTableScene : public engine::Layer, public WebSocketDelegate {
public:
    /// The id must be an arena table's.
    explicit ArenaTableScene(SceneId id);
    bool init() override;

    /// Slides out and returns to the arena hall.
    void backAction();
    void spinAction();

    bool onOpen(engine::WebSocket& socket) override;
    bool onMessage(engine::WebSocket& socket, const engine::WebSocket::Message& message) override;
    bool onClose(engine::WebSocket& socket) override;
    bool onError(engine::WebSocket& socket, engine::WebSocket::Error error) override;

protected:
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

private:
    void _addProfileLayer();
    void _addConsole();
    void _startTable();
    void _rejoin();
    void _hangUp();
    void _showChipsLow();

    void _take(const frames::JoinReply& reply);
    void _take(const frames::PlayerJoined& arrival) { _seating->seat(arrival.player); }
    void _take(const frames::PlayerLeft& departure) { _seating->vacate(departure.index); }
    void _take(const frames::IdlePrompt& prompt);
    void _take(const frames::Error& error) { _notices.showError(error.message); }
    void _take(const auto& roundFrame) { _round->take(roundFrame); }

    void _play(PVPGamePhase phase, const PhaseDone& done);
    void _pvpGamePhaseConnect();
    void _pvpGamePhaseJoin();
    void _showWaiting(std::string_view text);

    SceneId _id;
    const rules::Machine& _row;
    BaseProfileLayer* _profileLayer = nullptr;
    TableLayer* _tableLayer = nullptr;
    ArenaSlotConsoleLayer* _consoleLayer = nullptr;
    PhaseQueue _queue;
    TableNotices _notices;
    std::optional<SlideTransition> _slide;
    std::optional<Seating> _seating;
    std::optional<Round> _round;
    bool _hasJoined = false;
};

} // namespace lumora
