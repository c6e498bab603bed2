/*
 * Tests the chip and coin store, the special offer and the checking of payments, with the test
 * playing both the phone's shop and the server. A payment in money runs from a buy button to the
 * Java side, comes back through reportPurchaseOf() and the JNI callback, and becomes a
 * kPurchaseCheck request, whose reply credits the account. Store and Offer cover what is
 * particular to each dialog. Payment puts both dialogs through the same failures, and
 * PaymentAtStart reports a purchase before a scene runs.
 */
#include <fmt/core.h>

#include "hall/ServiceTest.h"
#include "hall/bar/BaseProfileLayer.h"
#include "hall/store/SpecialOfferDialogLayer.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {
namespace {

using namespace engine;
using Texts = std::vector<std::string>;

constexpr const char* kChipList = "user/getCoinChips";
constexpr const char* kExchange = "user/coinChipExchange";
constexpr const char* kFirstPackage = "com.tqrel.lumora.p1";
constexpr const char* kOfferPackage = "com.tqrel.lumora.offer";

/// What the Java side reports of a paid purchase: the shop's signed record, which names the product, and its
/// signature.
void reportPurchaseOf(std::string_view productId, std::string_view signature = "s") {
    // The signed record is JSON held in a JSON string, hence the escaped quotes. Doubled braces
    // are how fmt writes a single one.
    JniCallback::googlePlayIAPCallback(fmt::format(
        R"({{"signedData":"{{\"orderId\":\"GPA.1\",\"productId\":\"{}\"}}","signature":"{}"}})", productId, signature));
}

class Store : public ServiceTest {
protected:
    void openOn(StoreTab tab) {
        openStore(rootLayer(), tab, [this] { ++closings; });
        settle();
    }

    // The entries go between the brackets as they are, so an empty string makes an empty list.
    void openWithChips(std::string_view entries) {
        openOn(StoreTab::Chip);
        server.reply(kChipList, fmt::format(R"({{"list":[{}]}})", entries));
    }

    static Texts chipRow(int number) {
        Texts texts;
        for (const char* part : {"origin", "bonus", "final", "buy_label"}) {
            texts.push_back(textOf(fmt::format("p{}_{}", number, part)));
        }
        return texts;
    }

    /// The Java side reports the payment that was asked for, and the server credits it.
    void finishPayment(std::string_view productId = kFirstPackage) {
        reportPurchaseOf(productId);
        server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
        settle();
        choose("OK");
    }

    // Counts the calls of the callback given to openStore(). It tells a store that only stands
    // back behind a result box from one that has closed.
    int closings = 0;
};

TEST_F(Store, ShowsEachChipPackageInTheRowOfItsId) {
    openWithChips(R"({"id":6,"coin":12000,"discount":1000,"chip":1100000},
                     {"id":1,"coin":1500,"discount":33,"chip":100},
                     {"id":2,"coin":1,"discount":-100,"chip":5000},
                     {"id":3,"coin":1,"discount":100,"chip":2000000000},
                     {"id":4,"coin":1,"discount":2147483647,"chip":7},
                     {"id":9,"coin":1,"discount":0,"chip":999})");

    EXPECT_TRUE(shows("CHIP STORE"));
    // The first figure is the amount before the bonus, chip * 100 / (100 + discount), cut to a
    // whole number: 100 * 100 / 133 = 75.
    EXPECT_EQ(chipRow(1), (Texts{"75", "33%", "100", "1,500"}));
    // A discount of -100 makes the divisor zero, and the amount is then shown unchanged.
    EXPECT_EQ(chipRow(2), (Texts{"5000", "-100%", "5000", "1"}));
    // 2,000,000,000 * 100 does not fit in 32 bits, so this row fails if the product is taken in an
    // int.
    EXPECT_EQ(chipRow(3), (Texts{"1000000000", "100%", "2000000000", "1"}));
    // Here the sum 2147483647 + 100 is what exceeds 32 bits. The true quotient, 700 / 2147483747,
    // rounds down to 0.
    EXPECT_EQ(chipRow(4), (Texts{"0", "2147483647%", "7", "1"}));
    // The list has no id 5, so the row keeps its dashes. Id 9 has no row and must not spill into
    // this one.
    EXPECT_EQ(chipRow(5), (Texts{"-", "-", "-", "-"}));
    EXPECT_EQ(chipRow(6), (Texts{"100,000", "1,000%", "1,100,000", "12,000"}));
}

TEST_F(Store, BuysTheChipPackageThatIsShownBesideTheButton) {
    openWithChips(R"({"id":3,"coin":30,"chip":300}, {"id":2,"coin":5,"chip":50})");
    // No entry has id 1, so this button has nothing to sell. A store that filled its rows in list
    // order would sell id 3 here.
    choose("p1_buy");
    EXPECT_EQ(server.sentCount(kExchange), 0);

    choose("p3_buy");
    EXPECT_EQ(server.pending(kExchange).body, "token=t&id=3");
    server.reply(kExchange, R"({"coin":4,"chip":77,"productName":"300 chips"})");
    settle();
    EXPECT_TRUE(shows("[300 chips] purchase success."));
    EXPECT_FALSE(shows("CHIP STORE"));
    // Both balances are taken from the reply, not worked out from the price and the amount.
    EXPECT_EQ(currentAccount().getCoin(), 4);
    EXPECT_EQ(currentAccount().getChip(), 77);

    choose("OK");
    // The store stood back for the result box and returns after OK without having closed, so the
    // callback has not run yet.
    EXPECT_TRUE(shows("CHIP STORE"));
    EXPECT_EQ(closings, 0);
    tapOutside();
    EXPECT_FALSE(shows("storeLayer"));
    EXPECT_EQ(closings, 1);
}

TEST_F(Store, CannotBeClosedBeforeItsOwnReplyHasCome) {
    openOn(StoreTab::Chip);
    JniCallback::updateGcmToken("push");
    // A reply to some other request must not release the store, which still waits for its chip
    // list.
    server.reply("user/updateGcmToken");
    tapOutside();
    EXPECT_TRUE(shows("Please wait..."));
    EXPECT_EQ(closings, 0);

    // An unreadable reply is a reply too: the wait is over and the store may close.
    server.replyRaw(kChipList, "<html>");
    tapOutside();
    EXPECT_EQ(closings, 1);
}

TEST_F(Store, FetchesAListAgainOnlyWhileItIsEmpty) {
    openWithChips("");
    choose("tab_coin");
    // Without a price list the button has no product, so nothing is asked of the shop.
    choose("p1_coin_buy");
    EXPECT_TRUE(java.purchases.empty());

    // From here on both sources have something to give, and each tab asks once more because its
    // list was empty.
    java.priceList = R"({"com.tqrel.lumora.p1":"$0.99"})";
    choose("tab_coin");
    choose("tab_chip");
    server.reply(kChipList, R"({"list":[{"id":1,"coin":5,"chip":50}]})");
    choose("close");

    openOn(StoreTab::Coin);
    EXPECT_TRUE(shows("$0.99"));
    choose("tab_chip");
    EXPECT_EQ(textOf("p1_final"), "50");
    // Both counts are two: one fetch that brought nothing and one that filled the list. The
    // reopened store adds none, so the lists outlive the dialog.
    EXPECT_EQ(server.sentCount(kChipList), 2);
    EXPECT_EQ(java.priceListReads, 2);
}

TEST_F(Store, ACoinButtonBuysThePackageWhosePriceItShows) {
    java.priceList = R"({"com.tqrel.lumora.p3":"€9,99","other":"$1","com.tqrel.lumora.p1":"€0,99"})";
    openOn(StoreTab::Coin);
    EXPECT_TRUE(shows("COIN STORE"));
    // The row number is not the number in the product id: with no p2 in the price list, p3 stands
    // in the second row.
    EXPECT_EQ(find("€9,99"), find("p2_coin_buy"));

    for (const auto& [button, productId] : {std::pair{"€9,99", "com.tqrel.lumora.p3"}, {"€0,99", kFirstPackage}}) {
        choose(button);
        finishPayment(productId);
    }
    // The third button asks for nothing, although the price list has a third entry, "other".
    choose("p3_coin_buy");
    EXPECT_EQ(java.purchases, (Texts{"com.tqrel.lumora.p3", "com.tqrel.lumora.p1"}));
}

TEST_F(Store, SellsChipsWhileAPaymentGoesUnreported) {
    java.priceList = R"({"com.tqrel.lumora.p1":"$0.99"})";
    openWithChips(R"({"id":1,"coin":5,"chip":50})");
    choose("tab_coin");
    choose("p1_coin_buy"); // The payment sheet is closed unpaid, and the shop reports nothing.
    choose("tab_chip");
    choose("p1_buy");
    // A payment that was asked for but never reported must not hold up the exchange, since no
    // report may ever come.
    EXPECT_EQ(server.sentCount(kExchange), 1);
}

TEST_F(Store, TheTopBarShowsCreditedCoinsAtOnceWhetherTheStoreIsOpenOrNot) {
    java.priceList = R"({"com.tqrel.lumora.p1":"$0.99"})";
    auto* bar = rootLayer().add(BaseProfileLayer::create());
    bar->initLayer(false);
    bar->refresh();
    openOn(StoreTab::Coin);
    choose("p1_coin_buy");
    finishPayment();
    EXPECT_TRUE(shows("COIN STORE"));
    EXPECT_EQ(bar->getCoinsLabel()->text(), "510");

    choose("p1_coin_buy");
    choose("close");
    // The store has closed by now, so the credit has to reach the bar without its help.
    reportPurchaseOf(kFirstPackage);
    server.reply(kPurchaseCheck, R"({"coin":1020,"productName":"500 coins"})");
    settle();
    EXPECT_EQ(bar->getCoinsLabel()->text(), "1,020");
    EXPECT_EQ(closings, 1);
}

TEST_F(Store, TheSelectedHandleStandsOutAlsoAfterAQuickChangeOfMind) {
    openWithChips(R"({"id":1})");
    auto* store = static_cast<StoreDialogLayer*>(find("storeLayer"));
    store->tabSelect(StoreTab::Coin);
    // Three frames leave the change to the coin tab unfinished, so the way back starts from
    // handles that are still moving.
    step(3);
    store->tabSelect(StoreTab::Chip);
    settle();

    // These are the places of rest with the chip tab selected. Leftovers of the interrupted change
    // would show as other positions or as the wrong icons.
    EXPECT_EQ(find("tab_chip_panel")->position(), Vec2(-381.5, 30));
    EXPECT_EQ(find("tab_coin_panel")->position(), Vec2(-325, 125));
    EXPECT_TRUE(shows("tab_chip_icon") && shows("tab_coin_mini_icon"));
    EXPECT_FALSE(shows("tab_coin_icon") || shows("tab_chip_mini_icon") || shows("p1_coin_buy"));
}

class Offer : public ServiceTest {
protected:
    void openWithSecondsLeft(int seconds) {
        Account& account = currentAccount();
        account.setSpecialOfferPid(kOfferPackage);
        account.setSpecialOfferCount(2500);
        account.setSpecialOfferPrice("$1.99");
        // The end is an absolute time in whole seconds, so a negative argument makes an offer that
        // is already over.
        account.setSpecialOfferExpireTime(static_cast<int>(unixTime()) + seconds);
        open(SpecialOfferDialogLayer::create());
    }

    /// The Java side reports a payment of the product, and the server credits it.
    void creditPurchaseOf(std::string_view productId) {
        reportPurchaseOf(productId);
        server.reply(kPurchaseCheck, R"({"coin":2510,"productName":"2500 Coins"})");
        settle();
        choose("OK");
    }
};

TEST_F(Offer, CanBeBoughtUntilItsCountdownEnds) {
    openWithSecondsLeft(100 * 3600);
    EXPECT_TRUE(shows("2500") && shows("$1.99"));
    // Hours are not wrapped into days.
    EXPECT_EQ(textOf("countDown"), "100:00:00");
    // Leaves 3725 seconds: 3600 + 2 * 60 + 5, shown as 01:02:05.
    skipClock(100h - 3725s);
    step();
    EXPECT_EQ(textOf("countDown"), "01:02:05");
    tap("buyBtn");

    skipClock(3725s);
    step();
    EXPECT_EQ(textOf("countDown"), "Expired");
    tap("buyBtn");
    // The single entry is from the tap before the end; the one on the expired offer added nothing.
    EXPECT_EQ(java.purchases, Texts{kOfferPackage});
}

TEST_F(Offer, EndsOnceItHasBeenBought) {
    openWithSecondsLeft(3600);
    choose("buyBtn");
    creditPurchaseOf(kOfferPackage);
    EXPECT_EQ(textOf("countDown"), "Expired");
    tap("buyBtn");
    EXPECT_EQ(java.purchases, Texts{kOfferPackage});
    // An hour was left on the clock, so the credit itself must have moved the end to the present
    // or earlier.
    EXPECT_LE(currentAccount().getSpecialOfferExpireTime(), unixTime());
}

TEST_F(Offer, EndsWhereverItsCreditArrives) {
    openWithSecondsLeft(3600);
    choose("buyBtn");
    choose("close"); // Before the shop reports.
    // This dialog never asked for the payment, yet it must expire as well: the credit counts by
    // its product, not by the dialog that sold it.
    open(SpecialOfferDialogLayer::create());
    creditPurchaseOf(kOfferPackage);
    EXPECT_EQ(textOf("countDown"), "Expired");
    EXPECT_LE(currentAccount().getSpecialOfferExpireTime(), unixTime());
    tap("buyBtn");
    EXPECT_EQ(java.purchases, Texts{kOfferPackage});
}

TEST_F(Offer, RunsOnAfterTheCreditOfAnotherPackage) {
    openWithSecondsLeft(3600);
    choose("buyBtn"); // The payment sheet is closed unpaid.
    creditPurchaseOf(kFirstPackage);
    EXPECT_NE(textOf("countDown"), "Expired");
    tap("buyBtn");
    // Only a credit of the offer's own product ends it, so the second tap reaches the shop again.
    EXPECT_EQ(java.purchases, (Texts{kOfferPackage, kOfferPackage}));
}

TEST_F(Offer, OpensExpiredAfterItsEnd) {
    openWithSecondsLeft(-5);
    choose("buyBtn");
    EXPECT_EQ(textOf("countDown"), "Expired");
    EXPECT_TRUE(java.purchases.empty());
}

// A dialog that sells for money: its title, the node name of its buy button, the product which
// that button asks for, and how to open it. The opener is a plain function pointer, so a lambda
// given here cannot capture anything.
struct Seller {
    const char* title;
    const char* buyButton;
    const char* productId;
    void (*open)();
};

class Payment : public ServiceTest, public testing::WithParamInterface<Seller> {
protected:
    void SetUp() override {
        ServiceTest::SetUp();
        java.priceList = R"({"com.tqrel.lumora.p1":"$0.99"})";
        currentAccount().setSpecialOfferPid(kOfferPackage);
        currentAccount().setSpecialOfferExpireTime(static_cast<int>(unixTime()) + 3600);
        // Prices and offer are in place before the dialog opens, whichever of the two it needs.
        GetParam().open();
        settle();
    }

    /// The Java side's report of the payment that the dialog asked for, and a frame.
    void reportPayment() {
        // The plus sign needs escaping in a form body, so a retry that encoded the signature
        // differently would no longer match the first check.
        reportPurchaseOf(GetParam().productId, "a+b");
        step();
    }

    /// The box of the check on the main layer, above the dialogs, if one shows.
    static const Node* checkBox() {
        // Climbs from the RETRY caption to the dialog around it, which must be a direct child of
        // the main layer and one step above kDialogZ. A missing box and a box anywhere else both
        // give null.
        const Node* node = find("RETRY");
        while (node && !dynamic_cast<const DialogLayer*>(node)) {
            node = node->parent();
        }
        return node && node->parent() == &rootLayer() && node->z() == kDialogZ + 1 ? node : nullptr;
    }
};

TEST_P(Payment, IsCheckedAgainUnchangedUntilItsCoinsArrive) {
    tap(GetParam().buyButton);
    reportPayment();
    // Kept for comparison: a retry has to repeat the check to the letter, or the server would be
    // asked about something else.
    const std::string check = server.pending(kPurchaseCheck).body;
    EXPECT_TRUE(shows("Please wait..."));

    // First the request fails, then the server refuses; both must offer RETRY and keep the
    // purchase.
    server.fail(kPurchaseCheck, -1);
    settle();
    EXPECT_FALSE(shows(GetParam().title));
    choose("RETRY");
    EXPECT_TRUE(shows("Please wait..."));
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);

    server.refuse(kPurchaseCheck, 1, "Not yet.");
    settle();
    choose("RETRY");
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);

    server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
    settle();
    EXPECT_EQ(currentAccount().getCoin(), 510);
    // Three checks were sent for one purchase, but success is announced once.
    EXPECT_EQ(count("[500 coins] purchase success."), 1);
    choose("OK");
    EXPECT_TRUE(shows(GetParam().title));
    EXPECT_FALSE(shows("Please wait..."));
}

TEST_P(Payment, IsCheckedToTheEndAfterTheDialogThatSoldItHasClosed) {
    tap(GetParam().buyButton);
    // The closing is not waited for, so the report arrives while the dialog is on its way out.
    tap("close");
    reportPayment();
    const std::string check = server.pending(kPurchaseCheck).body;
    EXPECT_TRUE(shows("Please wait..."));
    server.fail(kPurchaseCheck, 500); // While the dialog still shrinks away.
    settle();
    // The dialog is gone for certain, so the box found next cannot be part of it.
    EXPECT_EQ(find(GetParam().buyButton), nullptr);
    ASSERT_NE(checkBox(), nullptr);

    choose("RETRY");
    EXPECT_TRUE(shows("Please wait..."));
    // A reply that cannot be read says nothing about the purchase, so it is treated like a failed
    // request and can be retried.
    server.replyRaw(kPurchaseCheck, "<html>");
    settle();
    EXPECT_TRUE(shows("Network error occurred.") && checkBox());
    choose("RETRY");
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);

    server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
    settle();
    EXPECT_EQ(currentAccount().getCoin(), 510);
    EXPECT_TRUE(shows("[500 coins] purchase success."));
    EXPECT_FALSE(shows("Please wait..."));
}

TEST_P(Payment, IsCheckedAgainOnTheNextSceneWhenItsBoxWentWithTheLastOne) {
    tap(GetParam().buyButton);
    reportPayment();
    const std::string check = server.pending(kPurchaseCheck).body;
    server.fail(kPurchaseCheck, -1);
    settle();
    ASSERT_NE(checkBox(), nullptr);

    run(standIn("the machine")); // As the back key does, whatever box is up.
    // Nobody chose RETRY: the unanswered check went out again by itself as the new scene ran.
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);
    EXPECT_TRUE(shows("the machine") && shows("Please wait..."));
    server.fail(kPurchaseCheck, 500);
    settle();
    ASSERT_NE(checkBox(), nullptr);

    choose("RETRY");
    server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
    settle();
    EXPECT_EQ(currentAccount().getCoin(), 510);
    // The three are the report's own check, the repeat on the new scene and the one after RETRY.
    EXPECT_EQ(server.sentCount(kPurchaseCheck), 3);
}

TEST_P(Payment, ARefusalWhoseBoxWentWithItsSceneHoldsUpNoOther) {
    tap(GetParam().buyButton);
    reportPayment();
    server.refuse(kPurchaseCheck, 1, "Not yet.");
    settle();
    run(standIn("the machine"));
    step();
    // Unlike a failed request, a refusal is an answer, so the new scene does not repeat the check.
    EXPECT_EQ(server.pendingCount(kPurchaseCheck), 0);

    GetParam().open();
    settle();
    tap(GetParam().buyButton);
    // The second purchase shows that the refused one no longer blocks the shop.
    EXPECT_EQ(java.purchases.size(), 2U);
}

TEST_P(Payment, StartsNoOtherOnlyWhileAReportedOneIsBeingChecked) {
    // The shop reports neither: the first was cancelled, or both were refused as another was open.
    tap(GetParam().buyButton);
    tap(GetParam().buyButton);
    // Until a report comes nothing is being checked, so both taps reach the shop.
    EXPECT_EQ(java.purchases.size(), 2U);

    reportPayment();
    server.refuse(kPurchaseCheck, 1, "Not yet.");
    settle();
    choose("RETRY");
    server.fail(kPurchaseCheck, -1);
    settle();
    choose("RETRY");
    server.refuse(kPurchaseCheck, 1, "Not yet.");
    settle();
    // ABORT gives the check up after a refusal, a failure and another refusal, and the next tap
    // must get through.
    choose("ABORT");
    tap(GetParam().buyButton);
    EXPECT_EQ(java.purchases.size(), 3U);
}

TEST_P(Payment, CreditsOnlyTheAccountThatBought) {
    tap(GetParam().buyButton);
    reportPayment();
    const std::string check = server.pending(kPurchaseCheck).body;
    server.fail(kPurchaseCheck, -1);
    settle();
    DataManager::getInstance()->switchAccount("8", "u", ""); // Logged out, and in as somebody else.
    // The second account gets a balance and a running offer of its own, so a credit that went
    // astray would show as 510 coins or an ended offer.
    currentAccount().setCoin(3);
    currentAccount().setSpecialOfferPid(kOfferPackage);
    currentAccount().setSpecialOfferExpireTime(static_cast<int>(unixTime()) + 3600);

    choose("RETRY");
    // The check still goes out for the buyer, with the body it had before the accounts changed.
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);
    server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
    settle();
    // The purchase is announced as a success, yet neither the coins nor the offer of the present
    // account may change.
    EXPECT_TRUE(shows("[500 coins] purchase success."));
    EXPECT_EQ(currentAccount().getCoin(), 3);
    EXPECT_GT(currentAccount().getSpecialOfferExpireTime(), unixTime());
}

// Each test runs once for either seller. The first coin button fits kFirstPackage because SetUp()
// prices that product alone.
INSTANTIATE_TEST_SUITE_P(, Payment,
                         testing::Values(Seller{"COIN STORE", "p1_coin_buy", kFirstPackage,
                                                [] { openStore(rootLayer(), StoreTab::Coin, {}); }},
                                         Seller{"SPECIAL OFFER", "buyBtn", kOfferPackage,
                                                [] { rootLayer().add(SpecialOfferDialogLayer::create(), kDialogZ); }}));

/// The phone's shop may report a purchase that was paid for in an earlier run, before any scene runs.
class PaymentAtStart : public EntryTest {};

TEST_F(PaymentAtStart, IsCheckedAgainOnceASceneRunsWhenItFailsBefore) {
    signIn();
    reportPurchaseOf(kFirstPackage);
    const std::string check = server.pending(kPurchaseCheck).body;
    server.fail(kPurchaseCheck, -1);
    step(3);
    // With no scene to show a box on, the failed check waits instead of being repeated frame after
    // frame.
    EXPECT_EQ(server.pendingCount(kPurchaseCheck), 0);

    run(standIn("the hall"));
    step();
    // The first scene sends the waiting check again, unchanged and unasked.
    EXPECT_EQ(server.pending(kPurchaseCheck).body, check);
    EXPECT_TRUE(shows("Please wait..."));
    server.fail(kPurchaseCheck, 500);
    settle();
    choose("RETRY");
    server.reply(kPurchaseCheck, R"({"coin":510,"productName":"500 coins"})");
    settle();
    EXPECT_EQ(currentAccount().getCoin(), 510);
    EXPECT_TRUE(shows("[500 coins] purchase success."));
}

} // namespace
} // namespace lumora
