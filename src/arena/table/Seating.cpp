/*
 * Server indexes are turned into places as seen by the player, who has the console while the
 * others follow round the table on the cards. The own index anchors that mapping, so it has to be
 * known before anyone else is seated.
 */
#include "arena/table/Seating.h"

#include <algorithm>

#include "core/model/DataManager.h"

namespace lumora {

namespace {

bool isOwnPlayer(const Player* player) {
    return player->getId() == currentAccount().getId();
}

/// Whoever sits down next must not inherit the leaver's part in the round.
void empty(ArenaSlotCompanionLayer& card) {
    card.reset();
    card.leavePlayer();
    card.setEnable(false);
}

} // namespace

std::array<ArenaSeat*, Seating::kPlaceCount> Seating::places() const {
    // The own seat is always at the front, and the banker's frame travels in this order.
    std::array<ArenaSeat*, kPlaceCount> places{&_console};
    std::ranges::copy(_cards, places.begin() + 1);
    return places;
}

ArenaSeat* Seating::seatOf(int index) const {
    return isOwn(index) ? static_cast<ArenaSeat*>(&_console) : cardOf(index);
}

ArenaSlotCompanionLayer* Seating::cardOf(int index) const {
    for (int place = 1; place < kPlaceCount; ++place) {
        // With five places and own index 3, index 4 gets the first card and index 0 the second, as
        // (3 + 2) % 5 = 0. The own index matches none, and the wider type keeps the sum from
        // overflowing.
        if (index >= 0 && index == (std::int64_t{_myIndex} + place) % kPlaceCount) {
            return _cards[place - 1];
        }
    }
    return nullptr;
}

void Seating::seatAll(const RefList<Player>& players) {
    if (const auto own = std::ranges::find_if(players, isOwnPlayer); own != players.end()) {
        _myIndex = (*own)->getIndex();
    }
    for (Player* player : players) {
        if (!isOwnPlayer(player)) {
            seat(player);
        }
    }
}

void Seating::seat(Player* player) {
    if (ArenaSlotCompanionLayer* card = cardOf(player->getIndex())) {
        card->sitPlayer(player);
    }
}

void Seating::vacate(int index) {
    if (ArenaSlotCompanionLayer* card = cardOf(index)) {
        empty(*card);
    }
}

void Seating::vacateAll() {
    for (ArenaSlotCompanionLayer* card : _cards) {
        empty(*card);
    }
}

void Seating::clearBankerMarks() {
    for (ArenaSeat* seat : places()) {
        seat->showBanker(false);
    }
}

bool isPlaying(const ArenaSlotCompanionLayer& card) {
    // Someone may sit here without taking part in the round.
    return card.hasPlayer() && card.isEnable();
}

} // namespace lumora
