#pragma once

#include "core/model/Player.h"
#include "core/net/Json.h"

namespace lumora {

// What several replies and frames have in common. Their values are absolute, and one that is missing leaves the
// current account's own alone.

void takeChips(const Json& detail);
void takeCoins(const Json& detail);
/// The level, the XP and the next level's XP.
void takeLevel(const Json& detail);
/// The same, with what a rise in level awarded and unlocked.
void takeProgress(const Json& detail);

[[nodiscard]] Player* readPlayer(const Json& object);

/// One record for each entry of a JSON array.
template <class T>
[[nodiscard]] RefList<T> readList(const Json& array, T* (*readEntry)(const Json&)) {
    RefList<T> list;
    for (const Json& entry : array.items()) {
        list.emplace_back(readEntry(entry));
    }
    return list;
}

} // namespace lumora
