/*
 * Holds the seats of one table and tells connected clients who comes and goes. take and vacate
 * first replace everything in the seat but its index and then send the news, so the seat concerned
 * gets no frame about itself.
 */
#include "server/arena/Seats.h"

#include "server/store/Accounts.h"

namespace server {

Seats::Seats(Database& database) : _database(database) {
    for (int index = 0; Seat & seat : _seats) {
        seat.index = index++;
    }
}

Seat* Seats::find(const std::function<bool(const Seat&)>& test) {
    const auto seat = std::ranges::find_if(_seats, test);
    return seat != _seats.end() ? &*seat : nullptr;
}

std::vector<frames::Seated> Seats::players() const {
    std::vector<frames::Seated> players;
    for (const Seat& seat : _seats) {
        if (!seat.isEmpty()) {
            // Accounts are loaded afresh on each call, as spins and settlements change them in the
            // database.
            players.push_back({seat.index, loadAccount(_database, seat.account), seat.hand.has_value()});
        }
    }
    return players;
}

void Seats::take(Seat& seat, AccountId account, bool isHouse) {
    // The client is still null after this, so for a person the caller must set it afterwards.
    seat = {.index = seat.index, .account = account, .isHouse = isHouse};
    const frames::Seated newcomer{seat.index, loadAccount(_database, account)};
    for (const Seat& other : _seats) {
        if (other.client) {
            other.client->send(frames::playerJoined(newcomer, other.client->baseUrl()));
        }
    }
}

void Seats::vacate(Seat& seat) {
    seat = {.index = seat.index};
    for (const Seat& other : _seats) {
        if (other.client) {
            other.client->send(frames::playerLeft(seat.index));
        }
    }
}

void Seats::tellFollowers(const std::string& frame) const {
    for (const Seat& seat : _seats) {
        // The client is not tested for null. Whoever drops a client must clear isFollowed as well,
        // as Table::leave does.
        if (seat.follows()) {
            seat.client->send(frame);
        }
    }
}

} // namespace server
