#include "core/platform/JniCallback.h"
#include "desktop/DesktopJavaSide.h"
#include "support/EngineTest.h"

namespace lumora {
namespace {

using namespace engine;
using JavaSide = support::EngineTest;

TEST_F(JavaSide, RunsOnePurchaseAtATimeAsARealShopDoes) {
    DesktopJavaSide shop;
    shop.googlePlayBilling("not for sale");
    // An unknown product starts nothing and blocks nothing. Of three quick taps one counts, and
    // once that purchase is through, the next product can be bought.
    for (int taps = 0; taps < 3; ++taps) {
        shop.googlePlayBilling("com.tqrel.lumora.p1");
    }
    wait(1s);
    EXPECT_EQ(server.pendingCount(kPurchaseCheck), 1);

    shop.googlePlayBilling("com.tqrel.lumora.p2");
    wait(1s);
    ASSERT_EQ(server.pendingCount(kPurchaseCheck), 2);
    EXPECT_NE(server.allPending().back().body.find("com.tqrel.lumora.p2"), std::string::npos);
}

} // namespace
} // namespace lumora
