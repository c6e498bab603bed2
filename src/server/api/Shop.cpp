/*
 * Sells chips for coins and credits coins bought through the payment endpoint. A chip package is
 * paid from the account's own coins once both balances have been checked. A purchase is credited
 * once per order id, which is kept as a secret of the buyer; a repeated receipt from the same
 * buyer only gets the sale described again.
 */
#include <fmt/core.h>

#include "rules/CoinPackages.h"
#include "server/api/Endpoints.h"
#include "server/economy/Gifts.h"
#include "server/store/Secrets.h"

namespace server {
namespace {

constexpr int kChipsPerCoin = 400;

struct ChipPackage {
    int id;
    int coins;
    int bonusPercent;

    // Dividing before the bonus is exact because 400 chips per coin is a multiple of 100: package
    // 2 gives 50 * 400 / 100 = 200, times 110 = 22000.
    [[nodiscard]] constexpr int chips() const { return coins * kChipsPerCoin / 100 * (100 + bonusPercent); }
};

constexpr std::array kChipPackages{
    ChipPackage{1, 10, 0},   ChipPackage{2, 50, 10},  ChipPackage{3, 100, 20},
    ChipPackage{4, 250, 30}, ChipPackage{5, 500, 50}, ChipPackage{6, 1'000, 80},
};

Json describeSale(const Account& buyer, int amount, std::string_view goods) {
    return Json()
        .add("chip", buyer.chips)
        .add("coin", buyer.coins)
        .add("productName", fmt::format("{} {}", amount, goods));
}

} // namespace

Reply listChipPackages(Request& /*request*/) {
    std::vector<Json> packages;
    packages.reserve(kChipPackages.size());
    for (const ChipPackage& package : kChipPackages) {
        packages.push_back(Json()
                               .add("id", package.id)
                               .add("coin", package.coins)
                               .add("discount", package.bonusPercent)
                               .add("chip", package.chips()));
    }
    return Json().add("list", packages);
}

Reply sellChipPackage(Request& request) {
    Account& buyer = request.account;
    const auto package = std::ranges::find(kChipPackages, request.form.number("id"), &ChipPackage::id);
    if (package == kChipPackages.end()) {
        return kUnknownProduct;
    }
    if (buyer.coins < package->coins) {
        return kTooFewCoins;
    }
    // Subtracts instead of adding, so that no sum goes beyond the limit. Package 6 brings 720000
    // chips, and a balance that would land exactly on kLargestAmount passes.
    if (buyer.chips > kLargestAmount - package->chips()) {
        return kTooManyChips;
    }
    buyer.coins -= package->coins;
    buyer.credit({.chips = package->chips()});
    return describeSale(buyer, package->chips(), "Chips");
}

Reply creditPurchase(Request& request) {
    Account& buyer = request.account;
    const std::string_view receipt = request.form.text("receipt");
    const std::string orderId = textIn(receipt, {"orderId"});
    // Also the offer after its end: what was paid for is delivered.
    const rules::CoinPackage* package = rules::findCoinPackage(textIn(receipt, {"productId"}));
    const std::optional<AccountId> creditedTo = ownerOf(request.world.database, Secret::OrderId, orderId);
    // An order not seen yet counts as the buyer's own, so only one credited to somebody else fails
    // the last test.
    if (package == nullptr || orderId.empty() || creditedTo.value_or(buyer.id) != buyer.id) {
        return kBadReceipt;
    }
    // A receipt comes again when its reply was lost, and then deserves the same good news.
    if (!creditedTo) {
        // Kept in the same transaction as the credit, so neither is stored without the other.
        keepSecret(request.world.database, Secret::OrderId, orderId, buyer.id);
        buyer.credit({.coins = package->coins()});
        // Compares addresses, which needs findCoinPackage() to return kSpecialOffer itself and not
        // a copy.
        if (package == &rules::kSpecialOffer) {
            endOffer(buyer, request.world.seconds());
        }
    }
    return describeSale(buyer, package->coins(), "Coins");
}

} // namespace server
