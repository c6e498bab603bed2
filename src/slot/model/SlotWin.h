#pragma once

#include <map>

#include "core/model/Property.h"

namespace lumora {

/// From the id of a won line to the length of its run.
using WonLines = std::map<int, int>;

/// The result of the current spin.
class SlotWin : public Model<SlotWin> {
    LUMORA_PROPERTY(WonLines, payLines, PayLines); ///< Of the latest evaluation alone.
    LUMORA_PROPERTY(int, payout, Payout);          ///< In a cascade, of all its steps.
    LUMORA_PROPERTY(int, bonus, Bonus);            ///< The cascade steps that showed a full set of bonus symbols.

    /// The sum stops at what 32 bits hold.
    void addPayout(int chips);
    void addBonus() { ++_bonus; }
    /// A line that is there already keeps its run.
    void addPayLine(int lineId, int run) { _payLines.emplace(lineId, run); }
    void clearPayLines() { _payLines.clear(); }
    void clear();
};

} // namespace lumora
