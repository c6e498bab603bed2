#pragma once

// One table of the arena: who sits there, and when a round begins and ends.
//
// House players fill the empty seats and give way to people. A round begins when the people are ready, or without
// those who keep the others waiting. Who leaves before spinning pays nothing; who has spun, or is the banker, keeps the
// seat until the round is settled. A person who seems to be away is asked, sits out, and is at last cut off.

#include "server/arena/Dealer.h"

namespace server {

class Table {
public:
    Table(World& world, const rules::Machine& machine);

    [[nodiscard]] int machineId() const { return _machine.id; }
    [[nodiscard]] Seat* seatOf(const Client& client);
    [[nodiscard]] Seat* seatOf(AccountId account);
    [[nodiscard]] bool hasPeople();
    [[nodiscard]] bool hasRoom();

    /// For a person who has room here, or whose seat is still kept.
    void join(AccountId account, const std::shared_ptr<Client>& client);
    void leave(Seat& seat);

    void onReady(Seat& seat);
    void onSpin(Seat& seat, bool isByCountdown);
    void onStillHere(Seat& seat);

    /// Does whatever is due.
    void advance();

private:
    [[nodiscard]] Seat* _seatForNewcomer();
    void _fillWithHousePlayers();
    void _ask(Seat& seat);
    void _cutOffAbsentees();
    void _sendAwayThePoor();
    [[nodiscard]] bool _isTimeForRound();
    void _beginRound();
    void _advanceRound();
    void _endRound();

    World& _world;
    const rules::Machine& _machine;
    Seats _seats;
    std::optional<Dealer> _dealer; ///< While a round runs.
    Time _pauseBegan;
};

} // namespace server
