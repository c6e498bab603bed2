/*
 * Runs one round at a table. The constructor deals a hand to each seat that plays, draws the
 * banker and tells the followers; spin() then plays and stores one seat's spin, and finish()
 * settles the spins that were made. The hand in each seat carries the state between them: it is
 * missing for a seat outside the round and receives the win once a spin is stored.
 */
#include "server/arena/Dealer.h"

#include "server/store/Accounts.h"

namespace server {
namespace {

using namespace std::chrono_literals;

// The game shows the banker's choice for up to 10 s and then counts down 12 s.
constexpr Time kPersonsTime = 26s;

// A house player spins while the countdown is on the screens, and as soon as a person has, so that nobody waits for it.
constexpr Time kHouseTime = 11s;
// Drawn at random on top, so the spin falls from 11 s to just under 15 s after the deal.
constexpr Time kHouseSpread = 4s;
constexpr Time kHurriedTime = 200ms;
// Makes the hurried wait 0.2 s to just under 1.2 s.
constexpr Time kHurriedSpread = 1s;

} // namespace

Dealer::Dealer(World& world, const rules::Machine& machine, Seats& seats)
    : _world(world), _machine(machine), _seats(seats) {
    std::vector<int> playing;
    for (Seat& seat : _seats) {
        if (seat.isHouse || seat.wantsToPlay()) {
            const Time spinsAt = seat.isHouse ? _someTimeAfter(kHouseTime, kHouseSpread) : _world.now() + kPersonsTime;
            seat.hand = Hand{.spinsAt = spinsAt, .isFollowed = !seat.isHouse};
            playing.push_back(seat.index);
        }
    }
    // Needs at least one playing seat, as below(0) would divide by zero.
    _bankerSeat = _world.random.oneOf(playing);

    const std::vector<frames::Seated> players = _seats.players();
    for (const Seat& seat : _seats) {
        if (seat.follows()) {
            seat.client->send(frames::roundStatus(players, seat.index));
        }
    }
    _seats.tellFollowers(frames::bankerChosen(_bankerSeat));
}

bool Dealer::binds(const Seat& seat) const {
    // The banker is bound from the deal, others once they have spun. A banker whose spin failed
    // has no hand and is not bound.
    return seat.hasSpun() || (seat.hand && seat.index == _bankerSeat);
}

void Dealer::spin(Seat& seat) {
    std::optional<TableSpin> played;
    const bool isSaved = _world.database.transact([&] {
        played = playTableSpin(_world, Season::at(_machine, _world.seconds()), seat.account);
        return true;
    });
    // The spin can be set although the transaction failed, so both are tested. Losing its hand
    // then takes the seat out of the round.
    if (!isSaved || !played) {
        if (seat.follows()) {
            seat.client->send(frames::error(isSaved ? kTooFewChips : kServerTrouble));
        }
        seat.hand.reset();
        return;
    }
    seat.hand->win = played->spin.win;
    _seats.tellFollowers(frames::spinResult(seat.index, *played));
    if (seat.follows()) {
        _hurryHousePlayers();
    }
}

void Dealer::finish() {
    std::vector<Share> shares;
    const bool isSaved = _world.database.transact([&] {
        for (const Seat& seat : _seats) {
            if (seat.hasSpun()) {
                // Loaded again inside the transaction, so that the settlement starts from the
                // stored balances.
                shares.push_back({seat.index, loadAccount(_world.database, seat.account), *seat.hand->win});
            }
        }
        settleAndSave(_world.database, Season::at(_machine, _world.seconds()), shares, _bankerSeat);
        return true;
    });
    _seats.tellFollowers(isSaved ? frames::roundOver(shares, _bankerSeat) : frames::error(kServerTrouble));
}

void Dealer::_hurryHousePlayers() {
    for (Seat& seat : _seats) {
        if (seat.hasToSpin() && !seat.follows()) {
            // The minimum keeps hurrying from delaying a spin: one due in 9 s moves to between 0.2
            // and 1.2 s, one due in 0.1 s stays.
            seat.hand->spinsAt = std::min(seat.hand->spinsAt, _someTimeAfter(kHurriedTime, kHurriedSpread));
        }
    }
}

Time Dealer::_someTimeAfter(Time delay, Time spread) {
    // The spread is drawn in ticks of Time, and its upper end is left out.
    return _world.now() + delay + Time(_world.random.below(spread.count()));
}

} // namespace server
