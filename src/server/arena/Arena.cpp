/*
 * Routes the frames of connected clients to tables and seats the players. A join frame is checked
 * against the account and machine before it gives the client a seat; spin, ready and still-here
 * frames go to the seat that the client already has. Each frame or disconnect of a known client
 * ends in advance(), which moves the tables on and then drops tables without people and clients
 * that have closed.
 */
#include "server/arena/Arena.h"

#include "server/store/Accounts.h"
#include "server/store/Secrets.h"
#include "server/text/Form.h"
#include "server/text/Json.h"

namespace server {
namespace {

constexpr int kJoin = 2;
constexpr int kSpin = 4;
constexpr int kReady = 6;
constexpr int kStillHere = 7;

constexpr std::string_view kSpinByCountdown = "2";

// The order matters: later checks read the account and machine that earlier ones found. Chips are
// compared here but not taken.
std::optional<Refusal> checkEntry(const std::optional<Account>& account, const rules::Machine* machine) {
    if (!account) {
        return kUnknownToken;
    }
    if (machine == nullptr) {
        return kUnknownMachine;
    }
    if (!isUnlocked(machine->id, *account)) {
        return kLockedMachine;
    }
    return account->chips < entryPrice(*machine) ? std::optional(kTooFewChips) : std::nullopt;
}

} // namespace

ConnectionId Arena::connect(Connection connection) {
    _clients.emplace(++_lastId, std::make_shared<Client>(std::move(connection)));
    return _lastId;
}

void Arena::receive(ConnectionId id, std::string_view frame) {
    const auto entry = _clients.find(id);
    if (entry == _clients.end()) {
        return;
    }
    const int type = toNumber(textIn(frame, {"type"}));
    if (type == kJoin) {
        _join(entry->second, frame);
    } else if (type == kSpin || type == kReady || type == kStillHere) {
        for (Table& table : _tables) {
            if (Seat* seat = table.seatOf(*entry->second)) {
                _play(table, *seat, type, frame);
            }
        }
    }
    // Runs after the loop, since it may remove tables that the loop would still be walking
    // through.
    advance();
}

void Arena::disconnect(ConnectionId id) {
    // extract() takes the client off the map but keeps it alive in entry until its seat is
    // cleared.
    if (const auto entry = _clients.extract(id)) {
        _unseat(*entry.mapped());
        advance();
    }
}

void Arena::advance() {
    for (Table& table : _tables) {
        table.advance();
    }
    _tables.remove_if([](Table& table) { return !table.hasPeople(); });
    std::erase_if(_clients, [](const auto& entry) { return !entry.second->isOpen(); });
}

void Arena::_join(const std::shared_ptr<Client>& client, std::string_view frame) {
    const std::optional<Account> account = accountOfToken(_world.database, textIn(frame, {"token"}));
    const rules::Machine* machine = findTable(toNumber(textIn(frame, {"detail", "machineId"})));
    if (const std::optional<Refusal> refusal = checkEntry(account, machine)) {
        client->send(frames::error(*refusal));
        return;
    }
    // A refused join leaves the old seat alone, since this comes after the check. The client must
    // give up its seat before older clients are closed, or a second join on the same connection
    // would find and close itself.
    _unseat(*client);
    _closeOlderClient(account->id);
    _tableFor(account->id, *machine).join(account->id, client);
}

void Arena::_play(Table& table, Seat& seat, int type, std::string_view frame) {
    // Checked with each frame; an unknown token has no owner and so does not equal the seat's
    // account.
    if (ownerOf(_world.database, Secret::Token, textIn(frame, {"token"})) != seat.account) {
        seat.client->send(frames::error(kUnknownToken));
    } else if (type == kSpin) {
        table.onSpin(seat, textIn(frame, {"detail", "spinType"}) == kSpinByCountdown);
    } else if (type == kReady) {
        table.onReady(seat);
    } else {
        table.onStillHere(seat);
    }
}

void Arena::_unseat(const Client& client) {
    for (Table& table : _tables) {
        if (Seat* seat = table.seatOf(client)) {
            table.leave(*seat);
        }
    }
}

/// A rejoin may come before the server has noticed that the old connection is dead.
void Arena::_closeOlderClient(AccountId account) {
    for (Table& table : _tables) {
        // A seat can hold an account without a client, and then there is nothing to close.
        if (Seat* seat = table.seatOf(account); seat != nullptr && seat->client) {
            seat->client->close();
            table.leave(*seat);
        }
    }
}

Table& Arena::_tableFor(AccountId account, const rules::Machine& machine) {
    Table* firstWithRoom = nullptr;
    for (Table& table : _tables) {
        if (table.machineId() != machine.id) {
            continue;
        }
        // A seat still held for the account outweighs a free one at an earlier table, so the
        // search goes on after the first table with room.
        if (table.seatOf(account) != nullptr) {
            return table;
        }
        if (firstWithRoom == nullptr && table.hasRoom()) {
            firstWithRoom = &table;
        }
    }
    return firstWithRoom != nullptr ? *firstWithRoom : _tables.emplace_back(_world, machine);
}

} // namespace server
