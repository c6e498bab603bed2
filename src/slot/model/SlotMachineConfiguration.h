#pragma once

#include <map>
#include <string_view>

#include "rules/Machines.h"
#include "slot/model/SlotSpriteDescription.h"

namespace lumora {

using rules::SlotDirection;
using rules::SlotStartMode;
using rules::SlotStopMode;

/// The layout of the reels, how they move, and the symbols on them.
class SlotMachineConfiguration : public Model<SlotMachineConfiguration> {
    LUMORA_PROPERTY(float, reelMarginLeft, ReelMarginLeft);
    LUMORA_PROPERTY(float, reelMarginMiddle, ReelMarginMiddle);
    LUMORA_PROPERTY(float, reelWidth, ReelWidth);
    LUMORA_PROPERTY(SlotStartMode, startMode, StartMode);
    LUMORA_PROPERTY(SlotStopMode, stopMode, StopMode);
    LUMORA_PROPERTY(SlotDirection, direction, Direction);
    LUMORA_PROPERTY(bool, isZephyrMode, IsZephyrMode); ///< Wins cascade.

    using Descriptions = std::map<int, engine::Ref<SlotSpriteDescription>>;

    /// Loads the sheet, whose symbols must be of one size. A description replaces an earlier normal one of its id, or
    /// an earlier special one of its type.
    void setSpriteFrames(std::string_view plistFile, const RefList<SlotSpriteDescription>& descriptions);

    /// The normal kinds, by id.
    [[nodiscard]] const Descriptions& getSlotSpriteDescriptions() const { return _slotSpriteDescriptions; }
    /// The wild, bonus or scatter kind; null when the machine has none.
    [[nodiscard]] const SlotSpriteDescription* getSpecialDescription(SlotSpriteType type) const {
        return _specialDescriptions[type];
    }
    /// Null for an id that names no symbol.
    [[nodiscard]] const SlotSpriteDescription* findDescription(int id) const;

private:
    Descriptions _slotSpriteDescriptions;
    PerType<engine::Ref<SlotSpriteDescription>> _specialDescriptions;
};

} // namespace lumora
