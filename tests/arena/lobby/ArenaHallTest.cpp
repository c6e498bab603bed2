/*
 * Drives the arena hall as a player would, by tapping what is on screen, while a scripted server
 * holds each request until the test answers it. The fixture signs in, loads the hall and answers
 * the machine list, so each test starts with the tiles in view. The tests cover the tiles, entry
 * to a table, the claim of an award and the way back.
 */
#include "arena/lobby/GameArenaScene.h"
#include "core/platform/JniCallback.h"
#include "hall/loading/LoadingScene.h"
#include "support/GameTest.h"

namespace lumora {
namespace {

using namespace engine;

/// Lucky Classic costs all the player's chips, Sky High one more and has an award waiting, Wild Jungle is locked.
class ArenaHall : public support::GameTest {
protected:
    static constexpr const char* kClaim = "user/acceptLastLeagueAward";

    void SetUp() override {
        GameTest::SetUp();
        signIn();
        run(LoadingScene::createScene(SceneId::Hall, SceneId::ArenaHall, false));
        // A reply needs its request to be there already.
        ASSERT_TRUE(waitUntil([this] { return server.pendingCount("user/pvpMachineList") == 1; }));
        server.reply("user/pvpMachineList", R"({"list":[
            {"id":2001,"lock":0,"entryPrice":1000},
            {"id":2077,"lock":0},
            {"id":2002,"lock":0,"entryPrice":1001,"lastLeagueAwardId":3},
            {"id":1001,"lock":0},
            {"id":2003,"lock":1,"unlockLevel":10,"entryPrice":0}]})");
        ASSERT_TRUE(waitUntil([] { return shows("ENTRY PRICE"); }));
    }

    void choose(std::string_view what) {
        tap(what);
        // Gives what the tap has set off time to play out.
        wait(0.6s);
    }
};

TEST_F(ArenaHall, ShowsEachMachineWithArtOnceAlsoAfterTheFacebookScene) {
    const auto expectTheTiles = [this] {
        EXPECT_EQ(count("ENTRY PRICE"), 3);
        EXPECT_EQ(count("join.png"), 2);
        EXPECT_EQ(count("????"), 2);
        EXPECT_EQ(locate("lock.png").x, 118 + 2 * 303 + 263 - 35);
        EXPECT_EQ(sounds.music(), "bgm-gamehall.mp3");
    };
    expectTheTiles();

    choose("FB.png");
    choose("LOGIN");
    // Proves that the hall was gone, so that the second look is at tiles built anew.
    ASSERT_FALSE(shows("ENTRY PRICE"));
    JniCallback::connectCallback("");
    wait(1s);
    expectTheTiles();
}

TEST_F(ArenaHall, ATableTakesOnlyThoseWhoHaveItsLevelAndItsPrice) {
    choose("slot-icon-03-bg.png");
    EXPECT_TRUE(shows("This slot will be unlocked\non Lv.10"));
    wait(2s);
    choose("slot-icon-02-bg.png");
    EXPECT_TRUE(shows("Oops~ No enough chips!"));
    wait(2s);
    // Checked before the third tap, so the connection below can only come from the table that the
    // player can afford.
    EXPECT_FALSE(server.isSocketConnecting());

    choose("slot-icon-01-bg.png");
    EXPECT_TRUE(server.isSocketConnecting());
}

TEST_F(ArenaHall, AnAwardWaitsUntilItsClaimSucceedsAndThenGivesWayToTheSeason) {
    choose("awards.png");
    EXPECT_TRUE(shows("Please wait..."));
    // The failed claim leaves the award in place, and the second tap sends the same claim again.
    server.fail(kClaim, 500);
    wait(0.5s);
    EXPECT_FALSE(shows("RETRY") || shows("Please wait..."));
    choose("OK");

    // Noted while the button is still there, since the claim takes it away and the same spot is
    // tapped later.
    const Vec2 seasonArea = locate("awards.png");
    choose("awards.png");
    EXPECT_EQ(server.pending(kClaim).body, "token=t&machineId=2002");
    server.reply(kClaim, R"({"ranking":4,"chip":25000,"coin":7})");
    wait(0.5s);
    EXPECT_EQ(locate("4").y, locate("Your rank is: ").y);
    EXPECT_NEAR(locate("25K").x, locate("CHIPS").x, 0.1);
    EXPECT_NEAR(locate("7").x, locate("COINS").x, 0.1);
    choose("OK");
    EXPECT_FALSE(shows("AWARDS") || shows("awards.png"));
    // The 25,000 chips of the award are not added to the account here.
    EXPECT_EQ(currentAccount().getChip(), 1000);

    run(GameArenaScene::createScene());
    tap(seasonArea);
    EXPECT_EQ(server.pending("ranking/list").body, "token=t&machineId=2002");
    // The failed claim and the successful one; the tap in the new scene asked for the ranking
    // instead.
    EXPECT_EQ(server.sentCount(kClaim), 2);
}

TEST_F(ArenaHall, TheBackKeyLeadsToTheHallAlsoWhileAClaimIsUnderWay) {
    choose("awards.png");
    pressBack();
    wait(0.5s);
    // The answer comes after the player has left, and must not bring up the award.
    server.reply(kClaim, R"({"ranking":1})");
    EXPECT_EQ(server.pendingCount("user/singleMachineList"), 1);
    EXPECT_FALSE(shows("AWARDS"));
}

} // namespace
} // namespace lumora
