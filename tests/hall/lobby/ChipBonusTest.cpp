/*
 * Checks the bonus plaque in the hall, from its countdown through the request to the shower of
 * chips. The number of collections and the time of the next one are set on the account before the
 * hall is entered, and together they decide whether a tap sends a request. The reply carries the
 * new total and the next time, which start the shower and a new countdown.
 */
#include "hall/HallTest.h"

namespace lumora {
namespace {

using namespace engine;

class HallBonus : public HallTest {
protected:
    static constexpr const char* kCollect = "user/acceptDailyBonus";
    static constexpr Vec2 kPlaque{602, 45};

    // A negative secondsToWait puts the time in the past.
    void enterHaving(int collections, int secondsToWait) {
        currentAccount().setBonusCollectTimes(collections);
        currentAccount().setNextBonusTimestamp(static_cast<int>(unixTime()) + secondsToWait);
        enterHall();
    }

    void collectBonus() {
        enterHaving(0, 0);
        tap(kPlaque);
        EXPECT_EQ(server.pending(kCollect).body, "token=t");
        answerCollection();
    }

    void answerCollection() {
        // "chip" is the total after the award: 1000 + 750 = 1750.
        server.reply(kCollect, R"({"chip": 1750, "awardChipCount": 750, "acceptCount": 1, "nextAcceptTimestamp": )" +
                                   std::to_string(kStartTime + 60) + "}");
    }
};

// With no collection yet the bonus is ready even if 60 seconds remain. After that the time
// decides: 3605 seconds read 01:00:05, and 0 is already due. From four collections on nothing is
// left, even when the time has passed, and 9 uses the picture for 4.
TEST_F(HallBonus, CanBeCollectedOnlyWhileItSaysSo) {
    struct Case {
        int collections, secondsToWait;
        const char *picture, *text;
        bool isReady;
    };
    for (const Case c : {Case{0, 60, "bonus-bg.png", "SPECIAL BONUS", true},
                         {2, 3605, "bonus-up-2.png", "01:00:05", false},
                         {3, 0, "bonus-up-3.png", "SPECIAL BONUS", true},
                         {4, -60, "bonus-up-4.png", "BONUS RECEIVED", false},
                         {9, 60, "bonus-up-4.png", "BONUS RECEIVED", false}}) {
        SCOPED_TRACE(c.collections);
        // A ready case leaves its request unanswered, so the requests have to be cleared before
        // the next count.
        server.clear();
        enterHaving(c.collections, c.secondsToWait);
        EXPECT_TRUE(shows(c.picture));
        EXPECT_TRUE(shows(c.text));
        EXPECT_EQ(shows("blueGalaxy.plist"), c.isReady);
        tap(kPlaque);
        EXPECT_EQ(server.sentCount(kCollect), c.isReady ? 1 : 0);
    }
}

TEST_F(HallBonus, OpensByItselfWhenTheCountdownEnds) {
    enterHaving(1, 3);
    wait(2s);
    EXPECT_TRUE(shows("SPECIAL BONUS IN"));
    EXPECT_TRUE(shows("00:00:01"));
    wait(1s);
    EXPECT_TRUE(shows("SPECIAL BONUS"));
    EXPECT_TRUE(shows("blueGalaxy.plist"));
    EXPECT_FALSE(shows("SPECIAL BONUS IN"));
}

TEST_F(HallBonus, ChipsFlyToTheBarWhichShowsThemWhenTheShowerEnds) {
    collectBonus();
    EXPECT_TRUE(shows("00:01:00"));
    EXPECT_FALSE(shows("blueGalaxy.plist"));
    // Located now, while the bar's icon is the sole node with this picture; the flying chips use
    // the same one. For the same reason the count is back to 1 at the end.
    const Vec2 icon = locate("silver-big.png");

    ASSERT_TRUE(waitUntil([] { return shows("20066.png"); }, 1.2s));
    EXPECT_EQ(locate("20066.png"), icon);
    EXPECT_GT(count("silver-big.png"), 5);
    EXPECT_TRUE(shows("750"));
    // The account already has its new total, but the bar keeps the old one until the chips have
    // reached it.
    EXPECT_TRUE(shows("1,000"));

    wait(0.6s);
    EXPECT_TRUE(shows("1,750"));
    EXPECT_FALSE(sounds.loops().empty());

    wait(1.2s);
    EXPECT_TRUE(sounds.loops().empty());
    EXPECT_EQ(count("silver-big.png"), 1);
    EXPECT_FALSE(shows("750"));
}

// The second tap clicks but neither repeats the request nor the bonus sound. RETRY and the tap
// after it make one request between them, and after CANCEL the plaque has to accept taps again.
TEST_F(HallBonus, TapsWhileTheRequestIsUnderWaySendNothing) {
    enterHaving(0, 0);
    tap(kPlaque);
    tap(kPlaque);
    EXPECT_EQ(server.sentCount(kCollect), 1);
    EXPECT_EQ(sounds.played("sound-dailybonus.mp3"), 1);
    EXPECT_EQ(sounds.played("sound-buttontap.mp3"), 2);

    server.fail(kCollect, 500);
    choose("RETRY");
    tap(kPlaque);
    EXPECT_EQ(server.sentCount(kCollect), 2);
    server.refuse(kCollect, 1, "Not now");
    choose("CANCEL");
    tap(kPlaque);
    EXPECT_EQ(server.sentCount(kCollect), 3);
}

// The looping sound is not tied to a node on screen, so the hall has to stop it when it is left.
TEST_F(HallBonus, LeavingDuringTheShowerSilencesIt) {
    collectBonus();
    wait(0.5s);
    tap("TOURNAMENT");
    step();
    EXPECT_TRUE(sounds.loops().empty());
}

// The reply arrives while the Facebook login covers the hall, so the shower has to be put off. An
// empty token brings the hall back, and the shower plays then; a successful binding restarts the
// game, and that hall's shower must not be heard at all.
TEST_F(HallBonus, AReplyUnderAFacebookBindingWaitsForTheHall) {
    for (const std::string token : {"", "fb"}) {
        SCOPED_TRACE(token.empty() ? "abandoned" : "bound");
        enterHaving(0, 0);
        tap(kPlaque);
        choose("FB.png");
        choose("LOGIN");
        answerCollection();
        EXPECT_TRUE(sounds.loops().empty());
        answerFacebook(token);
        if (!token.empty()) {
            server.reply("user/fbLogin");
            settle();
            EXPECT_FALSE(shows("TOURNAMENT"));
        }
        EXPECT_EQ(sounds.played("sound-chipfly.mp3"), token.empty() ? 2 : 0);
        wait(2s);
        EXPECT_TRUE(sounds.loops().empty());
        sounds.clear();
    }
}

} // namespace
} // namespace lumora
