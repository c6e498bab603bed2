#pragma once

#include <cstdint>
#include <string_view>

#include "core/model/Products.h"
#include "core/net/Json.h"

namespace lumora {

/// The rows of each of the store's tabs.
inline constexpr int kPackageCount = 6;

[[nodiscard]] ChipProduct* readChipProduct(const Json& entry);
/// The package of a row, counted from 0: the last one whose id is the row's number. Null when there is none.
[[nodiscard]] const ChipProduct* chipProductOfRow(int row);
[[nodiscard]] std::int64_t chipsBeforeBonus(const ChipProduct& product);

/// The coin packages that have a price in the Java side's list, in the order of their ids.
[[nodiscard]] RefList<CoinProduct> readCoinProducts(std::string_view priceList);

} // namespace lumora
