#pragma once

#include <array>
#include <string_view>

namespace rules {

/// Coins for money. The store's layout prints these amounts, the local server credits them, and the desktop's
/// make-believe shop quotes the prices.
struct CoinPackage {
    std::string_view productId;
    std::string_view price;
    int baseCoins;
    int bonusPercent;

    [[nodiscard]] constexpr int coins() const { return baseCoins + baseCoins * bonusPercent / 100; }
};

inline constexpr std::array kCoinPackages{
    CoinPackage{"com.tqrel.lumora.p1", "$0.99", 100, 0},    CoinPackage{"com.tqrel.lumora.p2", "$4.99", 500, 10},
    CoinPackage{"com.tqrel.lumora.p3", "$9.99", 1000, 20},  CoinPackage{"com.tqrel.lumora.p4", "$19.99", 2000, 30},
    CoinPackage{"com.tqrel.lumora.p5", "$49.99", 5000, 40}, CoinPackage{"com.tqrel.lumora.p6", "$99.99", 10000, 50},
};

inline constexpr CoinPackage kSpecialOffer{"com.tqrel.lumora.offer", "$1.99", 200, 200};

/// Among the store's packages and the offer; null when none has that id.
[[nodiscard]] constexpr const CoinPackage* findCoinPackage(std::string_view productId) {
    for (const CoinPackage& package : kCoinPackages) {
        if (package.productId == productId) {
            return &package;
        }
    }
    return productId == kSpecialOffer.productId ? &kSpecialOffer : nullptr;
}

} // namespace rules
