#pragma once

#include <string>

#include "core/model/Property.h"

namespace lumora {

/// Coins, bought with money.
class CoinProduct : public Model<CoinProduct> {
    LUMORA_PROPERTY(std::string, productId, ProductId);
    LUMORA_PROPERTY(std::string, localizedPrice, LocalizedPrice);
};

/// Chips, bought with coins.
class ChipProduct : public Model<ChipProduct> {
    LUMORA_PROPERTY(std::string, productId, ProductId);
    LUMORA_PROPERTY(int, coinPrice, CoinPrice);
    LUMORA_PROPERTY(int, discount, Discount); ///< Percent.
    LUMORA_PROPERTY(int, chip, Chip);
};

} // namespace lumora
