/*
 * Builds a description through its property setters, and takes the frame name by value so that it
 * can be moved on.
 */
#include "slot/model/SlotSpriteDescription.h"

namespace lumora {

SlotSpriteDescription* SlotSpriteDescription::create(int id, SlotSpriteType type, std::string spriteFrameName) {
    auto* description = engine::make<SlotSpriteDescription>();
    description->setId(id);
    description->setType(type);
    description->setSpriteFrameName(std::move(spriteFrameName));
    return description;
}

} // namespace lumora
