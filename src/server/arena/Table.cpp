/*
 * Drives one table from pause to round and back. The dealer exists only while a round runs.
 * advance() has to be called again and again, since it alone notices that time has passed: it
 * moves the running round on, or begins one when the pause is over and somebody is ready. Between
 * those calls, client messages change a seat's presence or make it spin. A seat's hand is its part
 * in the round, and its client shows whether somebody is connected.
 */
#include "server/arena/Table.h"

#include "server/arena/HousePlayers.h"
#include "server/store/Accounts.h"

namespace server {
namespace {

using namespace std::chrono_literals;

constexpr Time kShortestPause = 1s; // Lets friends who sit down together begin together.
constexpr Time kLongestPause = 20s; // The game plays a round's result back for about half of this.
constexpr Time kLongestAbsence = 90s;
// The game fades its reels out as soon as it has the result. They take three seconds to stop, and a win wants seeing.
constexpr Time kWatchingTime = 5s;
constexpr int kCountdownSpinsBeforeAsking = 3;

} // namespace

Table::Table(World& world, const rules::Machine& machine)
    : _world(world), _machine(machine), _seats(world.database), _pauseBegan(world.now()) {}

Seat* Table::seatOf(const Client& client) {
    return _seats.find([&client](const Seat& seat) { return seat.client.get() == &client; });
}

Seat* Table::seatOf(AccountId account) {
    return _seats.find([account](const Seat& seat) { return seat.account == account; });
}

bool Table::hasPeople() {
    return _seats.find(&Seat::isPerson) != nullptr;
}

bool Table::hasRoom() {
    return _seatForNewcomer() != nullptr;
}

void Table::join(AccountId account, const std::shared_ptr<Client>& client) {
    Seat* seat = seatOf(account);
    if (seat == nullptr) {
        seat = _seatForNewcomer();
        if (seat->hasToSpin()) {
            _dealer->spin(*seat); // The others have been told that this seat will.
        }
        if (seat->isHouse) {
            _seats.vacate(*seat);
        }
        _seats.take(*seat, account, false);
        // The newcomer's client is not set yet, so the house players seated here reach them in the
        // join reply and not as separate arrivals.
        _fillWithHousePlayers();
    }
    // Someone who returns after leave() gets the new client, but the hand stays unfollowed. They
    // miss the frames for followers until the next round, and may already say that they are ready
    // for it.
    seat->client = client;
    seat->presence = {.expectedSince = _world.now()};
    client->send(frames::joinReply(_seats.players(), client->baseUrl()));
}

void Table::leave(Seat& seat) {
    if (_dealer && _dealer->binds(seat)) {
        seat.client.reset();
        seat.hand->isFollowed = false;
        // If the seat has yet to spin, this makes the spin due at the next advance(), so the
        // others need not wait.
        seat.hand->spinsAt = _world.now();
    } else {
        _seats.vacate(seat);
    }
    // A round goes on for those who follow it and for people who left after their spin. A banker
    // who leaves before spinning does not keep it alive, so with nobody else left it ends without
    // a settlement.
    const auto keepsRoundAlive = [](const Seat& other) {
        return other.follows() || (other.isPerson() && other.hasSpun());
    };
    if (_dealer && _seats.find(keepsRoundAlive) == nullptr) {
        _endRound();
    }
}

void Table::onReady(Seat& seat) {
    // On entering, the game says so twice. The second time must not count for the round after.
    if (!seat.follows()) {
        seat.presence.isReady = true;
    }
}

void Table::onSpin(Seat& seat, bool isByCountdown) {
    // Drops a spin that comes twice, comes after the server has spun for the seat, or comes from
    // someone who does not follow the round.
    if (!seat.follows() || !seat.hasToSpin()) {
        return;
    }
    seat.hand->watchesUntil = _world.now() + kWatchingTime;
    _dealer->spin(seat);
    // One spin by hand starts the count again, so only the third countdown spin in a row brings up
    // the question.
    seat.presence.countdownSpins = isByCountdown ? seat.presence.countdownSpins + 1 : 0;
    if (seat.presence.countdownSpins >= kCountdownSpinsBeforeAsking) {
        _ask(seat);
    }
}

void Table::onStillHere(Seat& seat) {
    seat.presence.isAsked = false;
    seat.presence.countdownSpins = 0;
    seat.presence.expectedSince = _world.now();
}

void Table::advance() {
    _cutOffAbsentees();
    if (_dealer) {
        _advanceRound();
    } else if (_isTimeForRound()) {
        _beginRound();
    }
}

// Prefers an empty seat to sending a house player away. The banker's seat is not given up, because
// the settlement needs it.
Seat* Table::_seatForNewcomer() {
    Seat* empty = _seats.find(&Seat::isEmpty);
    return empty != nullptr ? empty : _seats.find([this](const Seat& seat) {
        return seat.isHouse && !(_dealer && _dealer->bankerSeat() == seat.index);
    });
}

void Table::_fillWithHousePlayers() {
    while (Seat* empty = _seats.find(&Seat::isEmpty)) {
        std::vector<AccountId> seated;
        for (const Seat& seat : _seats) {
            seated.push_back(seat.account);
        }
        AccountId player = 0;
        const bool isPicked = _world.database.transact([&] {
            player = pickHousePlayer(_world, _machine, seated);
            return true;
        });
        // On failure the seats stay empty until the next join or round start tries again. Seating
        // account 0 instead would leave the seat empty and this loop without an end.
        if (!isPicked) {
            return;
        }
        _seats.take(*empty, player, true);
    }
}

void Table::_ask(Seat& seat) {
    seat.presence.isAsked = true;
    seat.client->send(frames::idlePrompt());
}

void Table::_cutOffAbsentees() {
    for (Seat& seat : _seats) {
        // A client is expected to act while it neither follows a round nor wants to play. That
        // includes a person who has not answered the idle prompt, for whom the time runs from the
        // end of the last round they followed.
        const bool isExpected = seat.client && !seat.follows() && !seat.wantsToPlay();
        if (isExpected && _world.now() >= seat.presence.expectedSince + kLongestAbsence) {
            seat.client->close();
            leave(seat);
        }
    }
}

void Table::_sendAwayThePoor() {
    for (Seat& seat : _seats) {
        // People who only watch are not checked until they want to play. House players are, and
        // the seats they lose here are filled again in _beginRound().
        if ((seat.isHouse || seat.wantsToPlay()) && !canPlay(loadAccount(_world.database, seat.account), _machine)) {
            if (seat.client) {
                seat.client->send(frames::error(kTooFewChips));
            }
            _seats.vacate(seat);
        }
    }
}

bool Table::_isTimeForRound() {
    const auto isOnTheWay = [](const Seat& seat) {
        return seat.client && seat.presence.isAwaited && !seat.wantsToPlay();
    };
    // One awaited person who is not ready stretches the pause from 1 to 20 seconds. Since
    // _beginRound() clears isAwaited, someone who missed a start does not hold up the next one as
    // well.
    const Time pause = _seats.find(isOnTheWay) != nullptr ? kLongestPause : kShortestPause;
    return _seats.find(&Seat::wantsToPlay) != nullptr && _world.now() >= _pauseBegan + pause;
}

void Table::_beginRound() {
    _sendAwayThePoor();
    // Those just sent away may have been the only ones who wanted to play.
    if (_seats.find(&Seat::wantsToPlay) == nullptr) {
        return;
    }
    _fillWithHousePlayers();
    _dealer.emplace(_world, _machine, _seats);
    for (Seat& seat : _seats) {
        seat.presence.isAwaited = false;
        // This must come after the dealer has dealt, as follows() depends on the new hands. Those
        // who play have used up their ready and must give it again; others keep theirs for a later
        // round.
        seat.presence.isReady = seat.presence.isReady && !seat.follows();
    }
}

void Table::_advanceRound() {
    for (Seat& seat : _seats) {
        if (seat.hasToSpin() && _world.now() >= seat.hand->spinsAt) {
            _dealer->spin(seat);
            // The player let the time run out. Until they answer, wantsToPlay() is false and they
            // sit out.
            if (seat.follows()) {
                _ask(seat);
            }
        }
    }
    const auto holdsUpResult = [this](const Seat& seat) {
        return seat.hasToSpin() || (seat.follows() && _world.now() < seat.hand->watchesUntil);
    };
    if (_seats.find(holdsUpResult) == nullptr) {
        _dealer->finish();
        _endRound();
    }
}

void Table::_endRound() {
    _dealer.reset();
    _pauseBegan = _world.now();
    for (Seat& seat : _seats) {
        // follows() reads the hand, so this must come before the hand is reset.
        if (seat.follows()) {
            seat.presence.isAwaited = true;
            seat.presence.expectedSince = _pauseBegan;
        }
        seat.hand.reset();
        // These people left while the round still bound them, and their seats were kept until now.
        if (seat.isPerson() && !seat.client) {
            _seats.vacate(seat);
        }
    }
}

} // namespace server
