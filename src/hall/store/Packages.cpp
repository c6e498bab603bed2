/*
 * Turns the price lists of the server and the Java side into products, and finds the chip product
 * of a store row by its id.
 */
#include "hall/store/Packages.h"

#include <fmt/core.h>

#include "core/model/DataManager.h"

namespace lumora {

ChipProduct* readChipProduct(const Json& entry) {
    ChipProduct* product = ChipProduct::create();
    product->setProductId(std::to_string(entry["id"].asInt()));
    product->setCoinPrice(entry["coin"].asInt());
    product->setDiscount(entry["discount"].asInt());
    product->setChip(entry["chip"].asInt());
    return product;
}

const ChipProduct* chipProductOfRow(int row) {
    const ChipProduct* found = nullptr;
    for (const auto& product : DataManager::getInstance()->getChipProducts()) {
        if (product->getProductId() == std::to_string(row + 1)) {
            found = product.get();
        }
    }
    return found;
}

// The chips of a product include its bonus, so 1200 chips at 20 percent give 1200 * 100 / 120 =
// 1000. The 64-bit factor keeps the multiplication from overflowing an int. At -100 percent or
// less there is nothing sensible to divide by, and the chips are returned as they are.
std::int64_t chipsBeforeBonus(const ChipProduct& product) {
    constexpr std::int64_t kWhole = 100;
    const std::int64_t percent = kWhole + product.getDiscount();
    return percent > 0 ? product.getChip() * kWhole / percent : product.getChip();
}

RefList<CoinProduct> readCoinProducts(std::string_view priceList) {
    const Json prices = Json::parse(priceList);
    RefList<CoinProduct> products;
    for (int number = 1; number <= kPackageCount; ++number) {
        const std::string id = fmt::format("com.tqrel.lumora.p{}", number);
        // A package without a price is left out, so the list may be shorter than kPackageCount.
        if (prices[id].isText()) {
            const auto& product = products.emplace_back(CoinProduct::create());
            product->setProductId(id);
            product->setLocalizedPrice(prices[id].asText());
        }
    }
    return products;
}

} // namespace lumora
