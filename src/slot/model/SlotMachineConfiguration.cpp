/*
 * Files normal descriptions by id and special ones by type, then looks an id up in both places.
 */
#include "slot/model/SlotMachineConfiguration.h"

#include <algorithm>

#include "engine/graphics/Caches.h"

namespace lumora {

void SlotMachineConfiguration::setSpriteFrames(std::string_view plistFile,
                                               const RefList<SlotSpriteDescription>& descriptions) {
    engine::frameCache().addSheet(plistFile);
    // Nothing is cleared first, so descriptions from an earlier call stay until one with the same
    // id or type takes their place.
    for (SlotSpriteDescription* description : descriptions) {
        const SlotSpriteType type = description->getType();
        if (type == SlotSpriteType::Normal) {
            _slotSpriteDescriptions[description->getId()] = description;
        } else if (std::ranges::count(kSpecialTypes, type) > 0) {
            _specialDescriptions[type] = description;
        }
    }
}

const SlotSpriteDescription* SlotMachineConfiguration::findDescription(int id) const {
    // Special kinds are searched first, so one of them wins over a normal kind with the same id.
    for (const SlotSpriteType type : kSpecialTypes) {
        if (const SlotSpriteDescription* special = _specialDescriptions[type]; special && special->getId() == id) {
            return special;
        }
    }
    const auto normal = _slotSpriteDescriptions.find(id);
    return normal == _slotSpriteDescriptions.end() ? nullptr : normal->second.get();
}

} // namespace lumora
