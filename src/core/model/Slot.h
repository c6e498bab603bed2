#pragma once

#include <string>

#include "core/model/Property.h"
#include "core/model/SceneId.h"

namespace lumora {

/// A machine as the server lists it. From the entry price on, only arena machines fill it.
class Slot : public Model<Slot> {
    LUMORA_PROPERTY(SceneId, slotId, SlotId);
    LUMORA_PROPERTY(int, lock, Lock, 1); ///< 0 when it can be played.
    LUMORA_PROPERTY(int, unlockLevel, UnlockLevel, 1);
    LUMORA_PROPERTY(bool, comingSoon, ComingSoon);
    LUMORA_PROPERTY(int, entryPrice, EntryPrice);
    LUMORA_PROPERTY(int, currentLeagueRanking, CurrentLeagueRanking);
    LUMORA_PROPERTY(std::string, lastLeagueAwardName, LastLeagueAwardName);
    LUMORA_PROPERTY(int, lastLeagueRanking, LastLeagueRanking);
    LUMORA_PROPERTY(int, lastLeagueAwardId, LastLeagueAwardId); ///< 1 or more while an award waits.
};

} // namespace lumora
