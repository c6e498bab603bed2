#pragma once

// Who sits where. The server counts its seats 0 to 4, the same for everybody. On the screen a seat is known by its
// place: how far it lies round the table from the own seat, which is place 0 and is shown by the console.

#include <array>

#include "arena/seats/ArenaSlotCompanionLayer.h"
#include "arena/seats/ArenaSlotConsoleLayer.h"
#include "core/model/Player.h"

namespace lumora {

class Seating {
public:
    static constexpr int kPlaceCount = 5;

    /// The cards of places 1 to 4.
    using Cards = std::array<ArenaSlotCompanionLayer*, kPlaceCount - 1>;

    Seating(ArenaSlotConsoleLayer& console, const Cards& cards) : _console(console), _cards(cards) {}

    [[nodiscard]] ArenaSlotConsoleLayer& console() const { return _console; }
    [[nodiscard]] const Cards& cards() const { return _cards; }

    /// The console, and then the cards.
    [[nodiscard]] std::array<ArenaSeat*, kPlaceCount> places() const;

    [[nodiscard]] bool isOwn(int index) const { return index == _myIndex; }
    /// Null for an index that names no seat.
    [[nodiscard]] ArenaSeat* seatOf(int index) const;
    /// Null for the own seat too.
    [[nodiscard]] ArenaSlotCompanionLayer* cardOf(int index) const;

    /// Finds the own seat in the list, if it is there, and seats the others round it.
    void seatAll(const RefList<Player>& players);
    // An index that names no other seat changes nothing.
    void seat(Player* player);
    void vacate(int index);
    void vacateAll();

    void clearBankerMarks();

private:
    ArenaSlotConsoleLayer& _console;
    Cards _cards;
    int _myIndex = 0;
};

/// The card has a player, who takes part in the round.
[[nodiscard]] bool isPlaying(const ArenaSlotCompanionLayer& card);

} // namespace lumora
