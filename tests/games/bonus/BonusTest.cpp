/*
 * These tests follow bonus awards from the server's JSON through the spins that use them up. The
 * first reads BonusHit alone. The others hand an award to a running machine within a spin result
 * and then watch the counter, the face of the spin button and whether the stake can be changed. An
 * award counts from the spin after the one that brought it, so an award of two needs two more
 * spins to run out.
 */
#include "core/platform/AudioManager.h"
#include "games/SlotSceneTest.h"

namespace lumora {
namespace {

using Bonuses = SlotSceneTest;

constexpr const char* kTwoFreeSpins = R"({"miniGame":false,"freeSpin":2})";
constexpr const char* kTwoDoubleXpSpins = R"({"miniGame":false,"doubleXp":2})";
// With a mini game its result picks the award: 3 stands for the double win, so the nine XP spins
// are ignored.
constexpr const char* kBoxedDoubleWin = R"({"miniGame":true,"miniGameResult":3,"doubleXp":9,"doubleWin":4})";

TEST(BonusHit, HoldsOneAwardAtMostAndNoneWithoutSpins) {
    struct Case {
        const char* json;
        BonusAward award;
        int spins;
    };
    // Without a mini game the first count above 0 wins, with XP before win before free spins. With
    // one, only the count that the result points to matters, and if that is 0 or the result is
    // unknown there is no award. The third case has 1 where true belongs and is read as having no
    // mini game.
    for (const auto& [json, award, spins] : {
             Case{R"({"miniGame":false,"doubleXp":1,"doubleWin":3})", BonusAward::DoubleXp, 1},
             Case{R"({"miniGame":false,"doubleXp":0,"doubleWin":3,"freeSpin":5})", BonusAward::DoubleWin, 3},
             Case{R"({"miniGame":1,"miniGameResult":2,"doubleXp":-1,"freeSpin":5})", BonusAward::FreeSpin, 5},
             Case{R"({"miniGame":true,"miniGameResult":1,"doubleXp":8,"freeSpin":5})", BonusAward::FreeSpin, 5},
             Case{R"({"miniGame":true,"miniGameResult":1,"doubleXp":8,"freeSpin":0})", BonusAward::None, 0},
             Case{R"({"miniGame":true,"miniGameResult":7,"freeSpin":5})", BonusAward::None, 0},
         }) {
        const auto hit = BonusHit::read(Json::parse(json));
        ASSERT_TRUE(hit) << json;
        EXPECT_EQ(hit->award, award) << json;
        EXPECT_EQ(hit->spins, spins) << json;
    }
    // Without the miniGame member there is no hit at all, which is not the same as a hit that
    // awards nothing.
    EXPECT_FALSE(BonusHit::read(Json::parse(R"({"freeSpin":5})")));
}

TEST_F(Bonuses, FreeSpinsNeedNoChipsAndKeepTheStakeShutToTheirEnd) {
    enter();
    play({.chip = 0, .hitBonus = kTwoFreeSpins});
    wait(0.5s);
    EXPECT_TRUE(shows("FREE SPIN") && shows("FREE") && shows("x 2"));
    EXPECT_FALSE(isStakeOpen());

    // The account is empty, so this spin can start only because it is free.
    play({.chip = 0});
    EXPECT_TRUE(shows("x 1"));
    EXPECT_FALSE(isStakeOpen());

    tapSpin();
    wait(0.5s);
    EXPECT_EQ(currentAccount().getChip(), 0);
    EXPECT_EQ(face(), "spin.png");
    // The last free spin is running: the counter has gone and the button has its plain face, but
    // the stake stays shut until the reels stop.
    EXPECT_FALSE(shows("x 1") || shows("x 0") || isStakeOpen());
    finish({.chip = 0});
    EXPECT_TRUE(isStakeOpen());

    // The same tap with no free spin left meets the empty account.
    tapSpin();
    wait(0.5s);
    EXPECT_TRUE(shows("CHIPS LOW"));
}

TEST_F(Bonuses, BoostsRunSideBySideAndARefusedSpinUsesNone) {
    enter();
    play({.hitBonus = R"({"miniGame":false,"doubleXp":3})"});
    EXPECT_EQ(face(), "spin_xp.png");
    // This spin uses the first of the three XP spins and brings two double wins, so both boosts
    // now have two left. The button shows the newer one.
    play({.hitBonus = R"({"miniGame":false,"doubleWin":2})"});
    EXPECT_EQ(face(), "spin_win.png");

    tapSpin();
    server.refuse(kSpin, 1, "No.");
    wait(5s);
    play({});
    wait(0.5s);
    // Two were left before the refused spin and the one after it. A count of 1 shows that only the
    // second was charged.
    EXPECT_TRUE(shows("x 1"));
    // Uses up the last of both boosts together.
    play({});
    EXPECT_EQ(face(), "spin.png");
}

TEST_F(Bonuses, OnlySomeMachinesFallBackToTheFaceOfWhatStillRuns) {
    for (const auto& [id, fallsBack] : {std::pair{SceneId::AllUpSlot, true}, std::pair{SceneId::DisorderSlot, false}}) {
        SCOPED_TRACE(toNumber(id));
        enter(id);
        holdSpin();
        finish({.hitBonus = kTwoDoubleXpSpins});
        // Auto-spin sends these by itself, and they use up both XP spins. What still runs is
        // auto-spin, so a machine that falls back shows the stop face and keeps the stake shut.
        finish({});
        finish({});
        EXPECT_EQ(face(), fallsBack ? "spin_stop.png" : "spin.png");
        EXPECT_EQ(isStakeOpen(), !fallsBack);

        finish({.hitBonus = kTwoFreeSpins});
        // Auto-spin is still on, so this tap ends it on both machines, even where the button shows
        // the plain face.
        tapSpin();
        EXPECT_FALSE(machine().getAutoSpin());
        EXPECT_EQ(face(), fallsBack ? "spin_free.png" : "spin.png");
        EXPECT_EQ(isStakeOpen(), !fallsBack);
    }
}

TEST_F(Bonuses, TheLinesShownUnderABoostDoNotHaltAutoSpin) {
    enter();
    holdSpin();
    finish({.hitBonus = kTwoDoubleXpSpins});
    finish({.win = 30});
    // The boost has opened the stake although auto-spin is running, which is what allows the next
    // tap.
    ASSERT_TRUE(isStakeOpen());
    tapOn(console().getReduceLineBtn());
    // One line fewer than the ten this machine starts with, all of them shown.
    EXPECT_EQ(count("line"), 9);
    wait(1s);
    // Two spins are finished, so the third was sent with the lines still on display.
    EXPECT_EQ(server.sentCount(kSpin), 3);
    EXPECT_EQ(face(), "spin_xp.png");
}

TEST_F(Bonuses, TheMiniGameEndsAutoSpinAndAnyBoxHoldsTheServersAward) {
    // With effects off, the mini game's sound is still expected once below.
    AudioManager::getInstance()->switchEffect(false);
    for (const char* box : {"first_btn", "second_btn", "third_btn"}) {
        SCOPED_TRACE(box);
        // The sounds of the round before would otherwise be counted again.
        sounds.clear();
        enter();
        holdSpin();
        finish({.hitBonus = kBoxedDoubleWin});
        EXPECT_EQ(sounds.played("sound-bonusgame.mp3"), 1);
        // Neither this tap nor auto-spin may send a request while the boxes are waiting.
        tapSpin();
        wait(3s);
        EXPECT_EQ(server.pendingCount(kSpin), 0);
        EXPECT_EQ(face(), "spin.png");

        // The award was fixed by the server's answer, so each box has to lead to the same four
        // double wins.
        choose(box);
        EXPECT_FALSE(shows(box));
        EXPECT_EQ(count("WIN x 2"), 2);
        EXPECT_TRUE(shows("x 4"));
    }
}

TEST_F(Bonuses, AFingerLeftOnSpinStartsNothingBehindTheMiniGame) {
    enter();
    tapSpin();
    // Only answers, without waiting for the reels, because the test has to act while the win is
    // being celebrated.
    answer({.win = 100, .hitBonus = kBoxedDoubleWin});
    ASSERT_TRUE(waitUntil([] { return shows("BIG WIN!"); }));
    wait(1.5s);
    // Presses before the mini game has opened and keeps the finger down. The hold must not turn
    // into auto-spin: one request is all that was ever sent.
    holdSpin();
    wait(3s);
    EXPECT_TRUE(shows("first_btn"));
    EXPECT_EQ(server.sentCount(kSpin), 1);
}

} // namespace
} // namespace lumora
