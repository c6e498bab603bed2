/*
 * Checks the hall as a whole: the row of machine tiles, the bars around it, the dialogs that greet
 * the player and the way back from a Facebook login. Machines and account values are set first,
 * because entering the hall builds the tiles and decides on the greetings from them. The drag
 * tests then compare the row's resting place, which depends on where the drag before left it.
 * Values changed while a dialog is open are expected in the bars once it closes.
 */
#include "core/platform/CommonHelper.h"
#include "engine/io/Files.h"
#include "hall/HallTest.h"

namespace lumora {
namespace {

using namespace engine;

class Hall : public HallTest {
protected:
    static constexpr const char* kAvatar = "_fetchAccountAvatar";
    static constexpr Vec2 kOnFirstCard{250, 320};

    /// Only the classic machine is open; the others open at level 12.
    static void listMachines(std::initializer_list<int> ids) {
        RefList<Slot> slots;
        for (const int id : ids) {
            Slot* slot = slots.emplace_back(Slot::create());
            slot->setSlotId(SceneId{id});
            slot->setLock(id == 1001 ? 0 : 1);
            slot->setUnlockLevel(12);
        }
        DataManager::getInstance()->setSlots(slots);
    }

    /// Its x runs from 0 down to -874.
    Node& enterLongRow() {
        listMachines({1001, 1002, 1003, 1004, 1005, 1006});
        enterHall();
        return *tileOf("slot-icon-01-bg.png").parent();
    }

    // The backdrop lies two levels below its tile, and the tile's own parent is the row.
    static Node& tileOf(std::string_view backdrop) { return *find(backdrop)->parent()->parent(); }

    // Begins on the row and waits for the snap, so that the next drag starts from rest.
    void dragRow(float distance) {
        drag({570, 320}, {570 + distance, 320});
        settle();
    }

    static void bindFacebook() {
        currentAccount().setFBToken("fb");
        currentAccount().setAvatar("http://pictures/me");
    }
};

// 999, 2001 and 1009 get no tile and leave no gap. The others keep the order of the list, 303
// apart: 118, 421, 724.
TEST_F(Hall, HasATileForEachMachineWithArt) {
    listMachines({999, 1001, 2001, 1006, 1009, 1003});
    enterHall();
    EXPECT_EQ(count("GAME"), 3);
    EXPECT_EQ(count("READY"), 1);
    EXPECT_EQ(count("button-lock.png"), 2);
    EXPECT_EQ(tileOf("slot-icon-01-bg.png").frame(), Rect(118, 119.5, 263, 401));
    EXPECT_EQ(tileOf("slot-icon-06-bg.png").x(), 421);
    EXPECT_EQ(tileOf("slot-icon-03-bg.png").x(), 724);
    EXPECT_EQ(sounds.music(), "bgm-gamehall.mp3");

    dragRow(-300);
    EXPECT_EQ(tileOf("slot-icon-01-bg.png").parent()->x(), 0) << "a short row has nowhere to go";
}

// listMachines() gives 1003 and 1005 the same lock and level, so the different messages depend on
// the id. The waits let a message disappear before the next tap.
TEST_F(Hall, ALockedTileSaysWhyAndAnOpenOneLeadsToItsMachine) {
    listMachines({1001, 1003, 1005});
    enterHall();
    choose("slot-icon-03-bg.png");
    EXPECT_TRUE(shows("This slot will be unlocked\non Lv.12"));
    wait(2s);
    choose("slot-icon-05-bg.png");
    EXPECT_TRUE(shows("New slot game will be\navailable very soon!"));
    wait(2s);

    drag(kOnFirstCard, kOnFirstCard + Vec2(-4, 0)); // Still a tap.
    EXPECT_TRUE(arrivesAt("the machine"));
    EXPECT_EQ(sounds.music(), "");
}

TEST_F(Hall, AShortDragSnapsBackAndALongOneGoesOnButNeverPastAnEnd) {
    const Node& row = enterLongRow();
    // Each drag starts from the rest before it. Stops are 303 apart, and from 100 units on the row
    // moves on in the direction of the drag. From -303, a drag of -400 reaches -703; the next stop
    // would be -909, which is cut to the end at -874. From there, 100 leads to -774 and on to
    // -606, while 80 falls back.
    const std::pair<float, float> dragsAndRests[]{{200, 0},     {-5, 0},     {-99, 0},   {-100, -303}, {99, -303},
                                                  {-400, -874}, {-50, -874}, {80, -874}, {100, -606},  {400, 0}};
    for (const auto& [distance, rest] : dragsAndRests) {
        dragRow(distance);
        EXPECT_EQ(row.x(), rest) << "after a drag of " << distance;
    }
    // Even the drag of 5 units is no longer a tap, whereas 4 still are: the limit lies between
    // them.
    EXPECT_EQ(sounds.played("sound-buttontap.mp3"), 0);
}

TEST_F(Hall, ATileGivesUnderTheFingerAndItsArtLagsBehindADrag) {
    const Node& row = enterLongRow();
    const Node& tile = tileOf("slot-icon-01-bg.png");
    const Node& art = *find("slot-icon-01-fg.png")->parent();
    press(kOnFirstCard);
    settle();
    EXPECT_FLOAT_EQ(tile.scale().x, 0.95f);

    moveFinger(kOnFirstCard + Vec2(-15, 0));
    EXPECT_FLOAT_EQ(row.x(), -15);
    EXPECT_FLOAT_EQ(art.x(), 5);

    // Up to 95 the row follows the finger one to one. The next 40 count half, because the row is
    // already far past its end: 95 + 20 = 115.
    moveFinger(kOnFirstCard + Vec2(95, 0));
    moveFinger(kOnFirstCard + Vec2(135, 0));
    EXPECT_FLOAT_EQ(row.x(), 115) << "half of the way to the reach, it follows by half";
    // The art trails on the side opposite to the movement, and its lag stays below 30 however far
    // the row has gone.
    EXPECT_LT(art.x(), 0);
    EXPECT_GT(art.x(), -30);

    moveFinger({385, 600});
    release();
    settle();
    EXPECT_EQ(row.x(), 0) << "also when the finger has left the row";
    EXPECT_EQ(art.x(), 0);
    EXPECT_EQ(tile.scale().x, 1);
}

TEST_F(Hall, ACanceledTouchLeavesTheRowAtRestAndEntersNothing) {
    const Node& row = enterLongRow();
    // Released normally, 0 would be a tap that enters the machine and 80 a drag; cancelled, both
    // must come to nothing.
    for (const float distance : {0, 80}) {
        const Vec2 end = kOnFirstCard + Vec2(distance, 0);
        press(kOnFirstCard);
        moveFinger(end);
        director().touch(TouchPhase::Canceled, end);
        settle();
        ASSERT_TRUE(shows("TOURNAMENT"));
        EXPECT_EQ(row.x(), 0);
    }
}

TEST_F(Hall, ADragOfTheRowIsTheRowsWhereverItEnds) {
    bindFacebook();
    enterHall();
    // Taken from a hall entered just for this, with Facebook bound so that the avatar's ring is
    // there to be hit.
    const Vec2 ends[]{locate("STORE"), locate("TOURNAMENT"), {602, 45}, locate("ring.png")};
    for (const Vec2 end : ends) {
        SCOPED_TRACE(testing::Message() << "released at " << end.x << ", " << end.y);
        server.clear();
        sounds.clear();
        enterLongRow();
        drag(kOnFirstCard, end);
        settle();
        EXPECT_EQ(server.sentCount("user/acceptDailyBonus"), 0);
        EXPECT_EQ(sounds.played("sound-buttontap.mp3"), 0);
        EXPECT_FALSE(showsCoinStore());
        EXPECT_FALSE(shows("Tester"));
        EXPECT_TRUE(arrivesAt("TOURNAMENT")) << "still in the hall";
    }
}

TEST_F(Hall, TheBottomBarLeadsToTheCoinStoreAndTheArena) {
    enterHall();
    choose("STORE");
    EXPECT_TRUE(showsCoinStore());
    // Changed while the store is open, to see that closing it refreshes the bar.
    currentAccount().setCoin(77);
    choose("close");
    EXPECT_TRUE(shows("77"));

    choose("TOURNAMENT");
    server.reply("user/pvpMachineList");
    EXPECT_TRUE(arrivesAt("the arena hall"));
}

// The two dialogs must not lie on top of each other: the offer waits until the award is closed.
// The chips change in between, since collecting an award would alter them too.
TEST_F(Hall, GreetsWithTheAwardAndThenTheOffer) {
    startWithOffer(60);
    currentAccount().setDailyBonusIsReceive(0);
    enterHall();
    settle();
    EXPECT_TRUE(shows("collectBtn"));
    EXPECT_FALSE(showsOffer());
    currentAccount().setChip(1500);
    choose("close");
    EXPECT_TRUE(shows("1,500"));
    EXPECT_TRUE(showsOffer());
}

// Both conditions are needed: first the start is missing, then the time has run out.
TEST_F(Hall, MakesTheOfferOnlyAfterAStartAndWhileItLasts) {
    startWithOffer(60);
    enterHall();
    EXPECT_TRUE(showsOffer());

    DataManager::getInstance()->setIsReboot(false);
    enterHall();
    EXPECT_FALSE(showsOffer());

    startWithOffer(0);
    enterHall();
    EXPECT_FALSE(showsOffer());
}

TEST_F(Hall, ComesBackFromAnAbandonedFacebookLoginAsItWas) {
    const Node& row = enterLongRow();
    dragRow(-120);
    EXPECT_FALSE(shows("ring.png"));
    choose("FB.png");
    choose("LOGIN");
    EXPECT_EQ(sounds.music(), "");
    answerFacebook("");

    EXPECT_FALSE(shows("FACEBOOK"));
    EXPECT_EQ(sounds.music(), "bgm-gamehall.mp3");
    // Six, not twelve: coming back may not build the tiles a second time.
    EXPECT_EQ(row.children().size(), 6);
    // The row is still at the stop it had before the login. Its width is 118 + 5 * 303 + 263 + 118
    // = 2014.
    EXPECT_EQ(row.frame(), Rect(-303, 0, 2014, 640));
}

// A failed download leaves the default head, and the ring around it still has to react.
TEST_F(Hall, TheAvatarOfAFacebookAccountOpensItsProfile) {
    bindFacebook();
    enterHall();
    server.fail(kAvatar, 404);
    EXPECT_TRUE(shows("head.png"));
    EXPECT_FALSE(shows("FB.png"));
    choose("ring.png");
    EXPECT_TRUE(shows("Tester"));
}

// The second entry finds the picture on disk and sends nothing. After a start the file is deleted
// before the new picture has come, so an old avatar cannot outlast a change.
TEST_F(Hall, TheAvatarComesFromTheCacheExceptAfterAStart) {
    bindFacebook();
    enterHall();
    server.replyRaw(kAvatar, png(20, 30));
    enterHall();
    EXPECT_EQ(server.sentCount(kAvatar), 1);
    EXPECT_FALSE(shows("head.png"));

    DataManager::getInstance()->setIsReboot(true);
    enterHall();
    EXPECT_EQ(server.sentCount(kAvatar), 2);
    EXPECT_FALSE(fileExists(CommonHelper::getAvatarFilePath()));
}

TEST_F(Hall, TheBackKeyAsksBeforeItEndsTheApp) {
    enterHall();
    pressBack();
    settle();
    EXPECT_FALSE(director().isQuitting());
    tap("YES");
    EXPECT_TRUE(director().isQuitting());
}

} // namespace
} // namespace lumora
