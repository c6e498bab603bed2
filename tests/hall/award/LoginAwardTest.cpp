#include <cmath>

#include "core/net/ApiRequest.h"
#include "engine/graphics/Caches.h"
#include "hall/ServiceTest.h"
#include "hall/award/DailyBonusDialogLayer.h"
#include "hall/bar/BaseProfileLayer.h"

namespace lumora {
namespace {

using namespace engine;

constexpr const char* kCollect = "user/receiveLoginAward";
constexpr const char* kChip = "silver-big.png";

class LoginAward : public ServiceTest {
protected:
    /// Day k is worth k hundred chips.
    DailyBonusDialogLayer* openOnDay(int today, int listedDays = 7) {
        RefList<DailyBonusItem> items;
        for (int day = 1; day <= listedDays; ++day) {
            items.emplace_back(DailyBonusItem::create())->setCount(day * 100);
        }
        // The list, the day and the mark for "not yet received" go into the account before the
        // dialog is created further down.
        currentAccount().setDailyBonusItems(items);
        currentAccount().setDailyBonusContinueDays(today);
        currentAccount().setDailyBonusIsReceive(0);

        frameCache().addSheet("ChipsHalo.plist");
        bar = rootLayer().add(BaseProfileLayer::create());
        bar->initLayer(false);
        DailyBonusDialogLayer* award = open(DailyBonusDialogLayer::create());
        award->setBaseProfileLayer(bar);
        award->onClose([this] { isClosed = true; });
        return award;
    }

    // Does not settle after the reply, so that a test can measure the flight from its start.
    void collectBonus() {
        tap("COLLECT");
        server.reply(kCollect, R"({"chip":4321})");
    }

    static float distance(Vec2 first, Vec2 second) { return std::hypot(first.x - second.x, first.y - second.y); }

    /// Steps until the picture shows once more than it does now, and says where.
    Vec2 awaitNext(std::string_view picture) {
        // The picture may be on the screen already, for instance in the bar, so the number is
        // taken before the first step and a rise is awaited instead of mere presence.
        EXPECT_TRUE(waitUntil([picture, before = count(picture)] { return count(picture) > before; }, 2s)) << picture;
        return locate(picture);
    }

    BaseProfileLayer* bar = nullptr;
    bool isClosed = false;
};

TEST_F(LoginAward, FliesTodaysChipsToTheBarAndClosesItself) {
    openOnDay(3);
    // On day 3 the two days before it are marked as received. Day 7, at a hundred chips per day,
    // shows 700.
    EXPECT_EQ(count("RECEIVED"), 2);
    EXPECT_EQ(count("daily-bonus-bg2.png"), 2);
    EXPECT_EQ(textOf("day_7_bonus_count"), "700");

    collectBonus();
    EXPECT_EQ(currentAccount().getChip(), 4321);
    EXPECT_EQ(currentAccount().getDailyBonusIsReceive(), 1);
    // The flight is caught at both ends, within one unit: a chip appears at today's cell, then the
    // second picture at the bar's target.
    EXPECT_LT(distance(awaitNext(kChip), locate("day_3_bonus")), 1);
    EXPECT_LT(distance(awaitNext("20063.png"), bar->chipsTarget()), 1);
    EXPECT_EQ(count("300"), 2);
    EXPECT_EQ(sounds.loops(), std::vector<std::string>{"sound-chipfly.mp3"});

    // The sound ends before the dialog does: after one second it is silent with the dialog still
    // open, and one second later the dialog has gone.
    wait(1s);
    EXPECT_TRUE(sounds.loops().empty());
    EXPECT_FALSE(isClosed);
    wait(1s);
    EXPECT_TRUE(isClosed);
}

TEST_F(LoginAward, ClosingItWhileTheChipsFlyStopsTheirSound) {
    // The first closes just before the sound would start.
    for (const Seconds flight : {0.12s, 0.6s}) {
        openOnDay(1);
        collectBonus();
        wait(flight);
        tapOutside();
        // Reads the flag and clears it in one go, so the next round cannot pass on this round's
        // closing.
        EXPECT_TRUE(std::exchange(isClosed, false));
        EXPECT_TRUE(sounds.loops().empty());
    }
}

TEST_F(LoginAward, ADayThatIsMissingOrOutOfRangeLeavesTheClosingToThePlayer) {
    // Just days 1 and 2 are listed. Day 5 still has a cell, with a count of 0, and the chips start
    // there; 0 and the largest int have no cell, so they start at the button.
    for (const auto& [today, source] : {std::pair{5, "day_5_bonus"}, {0, "COLLECT"}, {2147483647, "COLLECT"}}) {
        openOnDay(today, 2);
        EXPECT_EQ(textOf("day_5_bonus_count"), "0");
        collectBonus();
        EXPECT_LT(distance(awaitNext(kChip), locate(source)), 1) << today;
        // Well beyond the two seconds in which a regular award closes by itself.
        wait(4s);
        EXPECT_FALSE(isClosed);
        choose("close");
        EXPECT_TRUE(std::exchange(isClosed, false));
    }
}

TEST_F(LoginAward, WithoutABarItClosesAtOnce) {
    // Takes away the bar that openOnDay has just set, which leaves the chips no target: the dialog
    // closes within the half second of settle, its sound played once.
    openOnDay(1)->setBaseProfileLayer(nullptr);
    collectBonus();
    settle();
    EXPECT_TRUE(isClosed);
    EXPECT_EQ(sounds.played("sound-dailybonus.mp3"), 1);
}

TEST_F(LoginAward, IsAskedForAgainOnlyAfterAFailure) {
    const auto expectCollectIgnored = [this] {
        const int sent = server.sentCount(kCollect);
        // An unrelated request comes and goes, and the check after it makes sure that no waiting
        // box covers the button. The tap therefore reaches the dialog, which has to ignore it by
        // itself.
        postToApi("other", "");
        server.reply("other");
        EXPECT_FALSE(shows("Please wait..."));
        choose("COLLECT");
        EXPECT_EQ(server.sentCount(kCollect), sent);
    };
    openOnDay(1);
    choose("COLLECT");
    EXPECT_EQ(server.pending(kCollect).body, "token=t");
    expectCollectIgnored();

    server.refuse(kCollect, 1, "Later.");
    settle();
    choose("OK");
    choose("COLLECT");
    server.fail(kCollect, 500);
    settle();
    choose("RETRY");
    expectCollectIgnored();

    server.reply(kCollect, R"({"chip":1100})");
    expectCollectIgnored();
    // The first tap, the tap after the refusal and the retry after status 500 make three; the taps
    // during a request and after the success add none.
    EXPECT_EQ(server.sentCount(kCollect), 3);
}

} // namespace
} // namespace lumora
