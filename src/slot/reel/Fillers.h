#pragma once

// The random symbols that roll past and fall in during a cascade, and the limits on the special ones among them.

#include <span>

#include "slot/model/SlotMachineConfiguration.h"
#include "slot/model/SlotPayTable.h"

namespace lumora {

/// Draws from lrand48(): a special symbol by its chance, unless it is barred or the strip has its fill of them, else
/// any of the normal ones, of which there must be one.
[[nodiscard]] const SlotSpriteDescription& drawFiller(const SlotMachineConfiguration& configuration,
                                                      const SlotPayTable& table, const SymbolCounts& inReel,
                                                      const PerType<bool>& noMore);

[[nodiscard]] int totalOf(std::span<const SymbolCounts> reels, SlotSpriteType type);

/// The types of which a reel gets no more, given what the reels to its left hold.
[[nodiscard]] PerType<bool> exhaustedTypes(const SlotPayTable& table, std::span<const SymbolCounts> reelsBefore);

/// Whether those reels lack just one bonus or scatter symbol for a full set.
[[nodiscard]] bool isOneShortOfASet(const SlotPayTable& table, std::span<const SymbolCounts> reelsBefore);

[[nodiscard]] constexpr bool reachesLimit(int count, int limit) {
    return limit >= 0 && count >= limit;
}

} // namespace lumora
