/*
 * Checks the season popup against scripted answers to its two requests, one for the rules and one
 * for the ranking. open() puts a fresh popup on an empty layer, and each test then answers or
 * fails the requests and looks at what is shown. Covered are the countdown, both lists, pictures
 * that arrive late, and errors that cover the popup for a while.
 */
#include <fmt/core.h>

#include "arena/season/ArenaSlotDetailLayer.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

class SeasonPopup : public support::GameTest {
protected:
    static constexpr const char* kRules = "ranking/rule";
    static constexpr const char* kRanking = "ranking/list";

    void SetUp() override {
        GameTest::SetUp();
        signIn();
    }

    void open() {
        run(sceneWith(make<Layer>()));
        rootLayer().add(ArenaSlotDetailLayer::createWithId(SceneId::ArenaAllUpSlot), kDialogZ);
        wait(0.5s);
    }

    void choose(std::string_view what) {
        tap(what);
        wait(0.6s);
    }
};

TEST_F(SeasonPopup, TellsTheTimeLeftInDaysOrHoursAndNeverBelowZero) {
    // Days appear only above 24 hours, so exactly 86,400 s is still 24H:00M. 3,725 s is 1 h, 2 min
    // and 5 s, and the seconds are dropped. The last value doesn't fit 32 bits, where it would
    // wrap round to a positive 394,967,296.
    const std::pair<std::int64_t, const char*> cases[]{
        {86'401, "01D:00H"}, {86'400, "24H:00M"},        {3'725, "01H:02M"},
        {-4'000, "00H:00M"}, {86'400 * 120, "120D:00H"}, {-3'900'000'000, "00H:00M"},
    };
    for (const auto& [secondsLeft, text] : cases) {
        open();
        // At 0.7 into a second this skips 0.4, to 0.1 into the next. The end time and the popup's
        // own reading of the clock then fall in the same second.
        skipClock(1s - Seconds(wallClock() % 1s) + 0.1s); // Clear of the turn of a second.
        server.reply(kRules, fmt::format(R"({{"endTime":{}}})", unixTime() + secondsLeft));
        EXPECT_TRUE(shows(text)) << secondsLeft;
    }
}

TEST_F(SeasonPopup, ListsTheAwardsWithLongRangesInSmallType) {
    open();
    EXPECT_EQ(server.pending(kRules).body, "token=t&machineId=2002");
    server.reply(kRules, R"({"awardList":[{"ranking":"11-50","chip":50000,"coin":30},
                                          {"ranking":"51-100","chip":2000,"coin":1}]})");
    // Equal positions show which of the two type sizes a range was given.
    EXPECT_EQ(locate("ruleRankBig"), locate("11-50"));
    EXPECT_EQ(locate("ruleRankSmall"), locate("51-100"));
    EXPECT_EQ(locate("50000").y, locate("11-50").y);
    EXPECT_LT(locate("50000").x, locate("30").x);
    EXPECT_EQ(locate("11-50").y - locate("51-100").y, 56 + 7);
}

TEST_F(SeasonPopup, RanksThePlayersAndPinsTheOwnRow) {
    open();
    choose("right_btn");
    // Until the ranking arrives, there is no own row to pin.
    EXPECT_FALSE(shows("rankSelfItemBg"));
    server.reply(kRanking, R"({"list":[{"ranking":9999,"id":3,"name":"Ann","winChip":900},
                                       {"ranking":0,"id":4,"name":"Unranked"},
                                       {"ranking":10000,"id":7,"name":"Me","winChip":40,"avatar":"http://a/me"}]})");
    // A ranking of 0 keeps a player off the list.
    EXPECT_FALSE(shows("Unranked"));
    EXPECT_EQ(locate("rankRankBig"), locate("9999"));
    EXPECT_EQ(locate("Ann").y, locate("900").y);
    for (const char* inRowAndPinned : {"Me", "10000", "40", "rankRankSmall", "rankSelfItemBg"}) {
        // Once in the list and once in the pinned row; five digits already need the small type.
        EXPECT_EQ(count(inRowAndPinned), 2) << inRowAndPinned;
    }

    // The row in the list and the pinned one each ask for the picture.
    ASSERT_EQ(server.pendingCount("rank/avatar"), 2);
    const std::string picture = Image{1, 1, {0, 0, 0, 255}}.encodePng(Image::Channels::Rgb);
    const auto before = sights().size();
    server.replyRaw("rank/avatar", picture);
    EXPECT_EQ(sights().size(), before + 1);
    choose("close");
    // The second picture arrives after the popup has closed, and must add nothing to the layer.
    server.replyRaw("rank/avatar", picture);
    EXPECT_TRUE(rootLayer().children().empty());
}

TEST_F(SeasonPopup, StepsAsideForAnErrorBoxAndKeepsWhatItHas) {
    open();
    server.reply(kRules, R"({"awardList":[{"ranking":"4-10"}]})");
    server.fail(kRanking, -1);
    wait(0.5s);
    EXPECT_TRUE(shows("Network unavailable.") && shows("CANCEL"));
    EXPECT_FALSE(shows("SEASON"));

    choose("RETRY");
    EXPECT_TRUE(shows("4-10"));
    EXPECT_EQ(server.pending(kRanking).body, "token=t&machineId=2002");
    // RETRY repeats only the request that failed; the rules stay as they were received.
    EXPECT_EQ(server.sentCount(kRules), 1);

    server.refuse(kRanking, 9, "No season.");
    wait(0.5s);
    EXPECT_TRUE(shows("No season."));
    // A refusal by the server shows its own words and offers no retry.
    EXPECT_FALSE(shows("SEASON") || shows("RETRY"));
    choose("Ok");
    EXPECT_TRUE(shows("4-10"));
}

} // namespace
} // namespace lumora
