/*
 * Draws random symbols by weighted chance, and works out from the symbol counts of the reels to
 * the left which special types are used up and whether a set is nearly full.
 */
#include "slot/reel/Fillers.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace lumora {

const SlotSpriteDescription& drawFiller(const SlotMachineConfiguration& configuration, const SlotPayTable& table,
                                        const SymbolCounts& inReel, const PerType<bool>& noMore) {
    long percent = lrand48() % 100;
    for (const SlotSpriteType type : kSpecialTypes) {
        const SlotSpriteDescription* special = configuration.getSpecialDescription(type);
        const SymbolLimits limits = table.limitsOf(type);
        if (!special || noMore[type] || reachesLimit(inReel[type], limits.perReel)) {
            // A skipped type keeps no share of the draw: with wild barred and bonus at 5, draws 0
            // to 4 give a bonus.
            continue;
        }
        if (percent < limits.chance) {
            return *special;
        }
        // Shifts the draw so that the next chance is again compared from 0. With wild and bonus at
        // 5 each, a draw of 7 fails for wild, becomes 2 and gives a bonus.
        percent -= limits.chance;
    }
    const auto& normals = configuration.getSlotSpriteDescriptions();
    return *std::next(normals.begin(), lrand48() % std::ssize(normals))->second;
}

int totalOf(std::span<const SymbolCounts> reels, SlotSpriteType type) {
    return std::accumulate(reels.begin(), reels.end(), 0,
                           [type](int sum, const SymbolCounts& reel) { return sum + reel[type]; });
}

PerType<bool> exhaustedTypes(const SlotPayTable& table, std::span<const SymbolCounts> reelsBefore) {
    PerType<bool> noMore;
    for (const SlotSpriteType type : kSpecialTypes) {
        const SymbolLimits limits = table.limitsOf(type);
        const auto holders = std::ranges::count_if(reelsBefore, [type](const auto& reel) { return reel[type] > 0; });
        // One limit counts symbols and the other reels: reels with 2, 0 and 1 of a type make a
        // total of 3 but only 2 holders.
        noMore[type] = reachesLimit(totalOf(reelsBefore, type), limits.perMachine) ||
                       reachesLimit(static_cast<int>(holders), limits.reels);
    }
    return noMore;
}

bool isOneShortOfASet(const SlotPayTable& table, std::span<const SymbolCounts> reelsBefore) {
    return std::ranges::any_of(std::array{SlotSpriteType::Bonus, SlotSpriteType::Scatter}, [&](SlotSpriteType type) {
        const int shown = totalOf(reelsBefore, type);
        // The first test keeps a limit of 1 from matching when nothing is shown yet. Together they
        // also rule out kNoLimit, as the sum is then at least 2.
        return shown > 0 && shown + 1 == table.limitsOf(type).perMachine;
    });
}

} // namespace lumora
