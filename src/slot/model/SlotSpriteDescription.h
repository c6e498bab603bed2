#pragma once

#include <array>
#include <string>

#include "core/model/Property.h"

namespace lumora {

enum class SlotSpriteType { Normal = 0, Wild = 1, Bonus = 2, Scatter = 3 };

/// In the order in which a filler's chances add up.
inline constexpr std::array kSpecialTypes{SlotSpriteType::Wild, SlotSpriteType::Bonus, SlotSpriteType::Scatter};

/// One value for each type of symbol.
template <class T>
class PerType {
public:
    [[nodiscard]] T& operator[](SlotSpriteType type) { return _values[static_cast<std::size_t>(type)]; }
    [[nodiscard]] const T& operator[](SlotSpriteType type) const { return _values[static_cast<std::size_t>(type)]; }

private:
    std::array<T, kSpecialTypes.size() + 1> _values{};
};

using SymbolCounts = PerType<int>;

/// One kind of symbol.
class SlotSpriteDescription : public engine::Object {
    LUMORA_PROPERTY(int, id, Id);
    LUMORA_PROPERTY(SlotSpriteType, type, Type);
    LUMORA_PROPERTY(std::string, spriteFrameName, SpriteFrameName);

    [[nodiscard]] static SlotSpriteDescription* create(int id, SlotSpriteType type, std::string spriteFrameName);
};

} // namespace lumora
