#pragma once

#include "server/arena/Seats.h"

namespace server {

/// Runs one round, from the choice of the banker to the settlement. The game spins whenever it hears of a banker, so a
/// round's frames go only to those who play it.
class Dealer {
public:
    /// Deals in the house players and the people who want to play, and announces the round.
    Dealer(World& world, const rules::Machine& machine, Seats& seats);

    [[nodiscard]] int bankerSeat() const { return _bankerSeat; }

    /// Whether the round cannot do without this seat: it has spun, or it is the banker.
    [[nodiscard]] bool binds(const Seat& seat) const;

    void spin(Seat& seat);

    /// Settles and announces the result. Every seat must have spun.
    void finish();

private:
    void _hurryHousePlayers();
    [[nodiscard]] Time _someTimeAfter(Time delay, Time spread);

    World& _world;
    const rules::Machine& _machine;
    Seats& _seats;
    int _bankerSeat = 0;
};

} // namespace server
