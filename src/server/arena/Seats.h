#pragma once

#include <memory>

#include "server/arena/Client.h"
#include "server/arena/Frames.h"

namespace server {

/// A seat's part in the running round.
struct Hand {
    Time spinsAt;           ///< When the server spins for it.
    bool isFollowed;        ///< The seat's client has had this round's frames from the start.
    std::optional<int> win; ///< Once it has spun.
    Time watchesUntil{};    ///< The round's result waits until the person has seen the reels stop.
};

/// What the table knows of whether a person is there.
struct Presence {
    Time expectedSince{};
    bool isReady = false;
    bool isAwaited = true;  ///< The next round waits a while for this seat's ready.
    bool isAsked = false;   ///< "Are you still there?" has not been answered.
    int countdownSpins = 0; ///< In a row.
};

struct Seat {
    int index = 0;
    AccountId account = 0; ///< 0 while the seat is empty.
    bool isHouse = false;
    std::shared_ptr<Client> client; ///< Null for a house player, and for a person who left a round that binds them.
    Presence presence;
    std::optional<Hand> hand;

    [[nodiscard]] bool isEmpty() const { return account == 0; }
    [[nodiscard]] bool isPerson() const { return !isEmpty() && !isHouse; }
    [[nodiscard]] bool follows() const { return hand && hand->isFollowed; }
    [[nodiscard]] bool hasSpun() const { return hand && hand->win; }
    [[nodiscard]] bool hasToSpin() const { return hand && !hand->win; }
    [[nodiscard]] bool wantsToPlay() const { return client && presence.isReady && !presence.isAsked; }
};

/// The five seats of a table. Whoever is connected hears of each arrival and departure.
class Seats {
public:
    explicit Seats(Database& database);

    [[nodiscard]] auto begin() { return _seats.begin(); }
    [[nodiscard]] auto end() { return _seats.end(); }

    /// The first seat that passes the test, or null.
    [[nodiscard]] Seat* find(const std::function<bool(const Seat&)>& test);

    /// Everybody at the table, with the balances of this moment.
    [[nodiscard]] std::vector<frames::Seated> players() const;

    void take(Seat& seat, AccountId account, bool isHouse);
    void vacate(Seat& seat);

    void tellFollowers(const std::string& frame) const;

private:
    Database& _database;
    std::array<Seat, kSeatCount> _seats;
};

} // namespace server
