/*
 * These tests play whole machine scenes through their visible controls and check the requests
 * sent, the chips shown and the way in and out. Most answer the spins themselves through the
 * fixture. The last group connects to a local server, so that a rise in level really happens and
 * can be followed from the machine into the hall. Where a test must prove that nothing was sent,
 * it waits first and then reads the request count.
 */
#include "games/SlotSceneTest.h"
#include "support/ServerLink.h"

namespace lumora {
namespace {

using MachineScene = SlotSceneTest;

TEST_F(MachineScene, EachMachineHasItsOwnWorldStakeAndHelp) {
    // The prefix gives the names of background, music and help pictures. The line count is text
    // because it becomes part of a picture's name.
    struct Case {
        SceneId id;
        std::string prefix;
        const char* lines;
        const char* fields;
    };
    currentAccount().setChip(10'000);
    for (const auto& [id, prefix, lines, fields] : {
             Case{SceneId::ClassicSlot, "slot-01", "10", "machineId=1001&lineCount=10&bet=5"},
             Case{SceneId::AllUpSlot, "slot-02", "20", "machineId=1002&lineCount=20&bet=10"},
             Case{SceneId::DisorderSlot, "slot-03", "30", "machineId=1003&lineCount=30&bet=20"},
             Case{SceneId::StartTogetherSlot, "slot-04", "30", "machineId=1004&lineCount=30&bet=80"},
         }) {
        SCOPED_TRACE(prefix);
        enter(id);
        EXPECT_TRUE(shows(prefix + "-bg.png"));
        EXPECT_EQ(sounds.music(), "bgm-" + prefix + ".mp3");

        choose("button-middle2.png");
        EXPECT_TRUE(shows(prefix + "-paytable-01.png"));
        choose("right_btn");
        EXPECT_TRUE(shows(prefix + "-paytable-02.png"));
        // Jumps from the second help page to the one with the lines.
        choose("linesPanelDot");
        EXPECT_TRUE(shows(fmt::format("slot-paytable-line-{}.png", lines)));
        // The help has to go before the spin button can be tapped.
        choose("close");

        tapSpin();
        EXPECT_EQ(server.pending(kSpin).body, std::string("token=t&") + fields);
        // Answers the request so that none is left over for the next machine.
        finish({});
    }
}

TEST_F(MachineScene, TheSteppersSetTheStakeAndMaxBetAlsoSpins) {
    currentAccount().setChip(20'000);
    enter();
    tapOn(console().getReduceLineBtn());
    EXPECT_EQ(count("line"), 9);
    tapOn(console().getReduceLineBtn());
    // The lines go from 10 to 9 to 8 and back to 9. The bet goes two steps up and one down, which
    // ends one step above the initial 5, at 10. The total is 9 * 10 = 90.
    tapOn(console().getAddLineBtn());
    tapOn(console().getAddBetBtn());
    tapOn(console().getAddBetBtn());
    tapOn(console().getReduceBetBtn());
    EXPECT_EQ(console().getLineLabel()->text(), "9");
    EXPECT_EQ(console().getBetLabel()->text(), "10");
    EXPECT_EQ(console().getTotalBetLabel()->text(), "90");

    tap("max.png");
    // Max bet takes all ten lines again, whatever was set before, and sends the spin without a
    // further tap.
    EXPECT_EQ(server.pending(kSpin).body, "token=t&machineId=1001&lineCount=10&bet=1280");
    EXPECT_TRUE(shows("12800"));
    // 20,000 less the stake of 10 * 1,280. It is taken before the server has answered.
    EXPECT_EQ(barChips(), "7,200");
    EXPECT_TRUE(shows("max-disable.png"));
}

TEST_F(MachineScene, APressThatEndsBeforeTheEffectDoesIsOneSpin) {
    enter();
    press(locate("SPIN"));
    // Long enough for the hold effect to start but not to finish, so the release makes this a
    // single spin.
    wait(1s);
    EXPECT_EQ(sounds.played("sound-spineffect.mp3"), 1);
    release();
    finish({});
    wait(3s);
    // A second request here would mean that auto-spin had started after all.
    EXPECT_EQ(server.sentCount(kSpin), 1);
    EXPECT_EQ(face(), "spin.png");
}

TEST_F(MachineScene, AHoldSpinsOnUntilATapAndTheStakeOpensOnlyAfterTheLastStop) {
    enter();
    holdSpin();
    EXPECT_TRUE(shows("STOP"));
    finish({});
    // The reels are at rest, but auto-spin is about to turn them again.
    EXPECT_FALSE(isStakeOpen());

    // Leaves the reels turning, so that auto-spin is stopped in the middle of a spin.
    answer({});
    holdSpin(); // No hold while auto-spin runs: the release stops it.
    EXPECT_EQ(sounds.played("sound-spineffect.mp3"), 1);
    EXPECT_TRUE(shows("HOLD TO AUTO SPIN"));
    // Auto-spin is off, yet its last spin is still under way. The stake opens when that one stops.
    EXPECT_FALSE(isStakeOpen());
    waitForRest();
    EXPECT_TRUE(isStakeOpen());
    wait(3s);
    EXPECT_EQ(server.sentCount(kSpin), 2);
}

TEST_F(MachineScene, LeavingDuringAutoSpinStartsNoFurtherSpin) {
    enter();
    holdSpin();
    finish({});
    pressBack();
    wait(1s);
    EXPECT_EQ(server.sentCount(kSpin), 1);
    // The balance from the answer is untouched, so no stake was taken for a spin that was not
    // sent.
    EXPECT_EQ(currentAccount().getChip(), 100'000);
}

TEST_F(MachineScene, NeitherSpinNorMaxBetStartsASpinOnceThePlayerHasAskedToLeave) {
    struct Case {
        const char* road;
        const char* button;
    };
    // Both ways out with both ways to spin. The names also label a failure.
    for (const auto& [road, button] : {Case{"back key", "SPIN"}, Case{"back key", "MAX BET"},
                                       Case{"back button", "SPIN"}, Case{"back button", "MAX BET"}}) {
        SCOPED_TRACE(fmt::format("{}, then {}", road, button));
        currentAccount().setChip(20'000); // Enough for MAX BET.
        // Sets the request count back, as each round expects 0.
        server.clear();
        enter();
        // Compared as string_view, since == on two plain char pointers would compare addresses.
        std::string_view{road} == "back key" ? pressBack() : tap("back.png");
        // Short enough for the machine still to be there, with its buttons within reach of a tap.
        wait(0.1s);
        tapOn(std::string_view{button} == "SPIN" ? console().getSpinBtn() : console().getBetMaxBtn());
        wait(1s);
        EXPECT_EQ(server.sentCount(kSpin), 0);
        EXPECT_EQ(currentAccount().getChip(), 20'000);
    }
}

TEST_F(MachineScene, SlidingOffSpinCallsOffAHoldOnlyBeforeItsEffectShows) {
    enter();
    // After 0.1 s the slide calls the press off. After 0.5 s the effect is showing, and the spin
    // starts although the finger is released elsewhere. The count is not cleared in between, which
    // works because the first round sends nothing.
    for (const auto& [held, spins] : {std::pair{0.1s, 0}, std::pair{0.5s, 1}}) {
        press(locate("SPIN"));
        wait(held);
        moveFinger(kScreenSize.center());
        release();
        wait(2s);
        EXPECT_EQ(server.sentCount(kSpin), spins);
    }
    // The second press ended as a hold, so auto-spin is on.
    EXPECT_TRUE(shows("STOP"));
}

TEST_F(MachineScene, ComingBackFromAPushedSceneAddsNoReels) {
    enter();
    engine::director().pushScene(engine::make<engine::Scene>());
    step();
    EXPECT_EQ(sounds.music(), "");
    engine::director().popScene();
    wait(1s);
    // The machine's scene is entered a second time here, and setting up again would double its
    // five reels.
    EXPECT_EQ(machine().getReels().size(), 5U);
    EXPECT_EQ(sounds.music(), "bgm-slot-01.mp3");
}

TEST_F(MachineScene, TheAvatarOpensTheProfileAndThePlateTakesANewName) {
    enter();
    // A drag that only starts on the avatar or on the help button is no tap and must open nothing.
    drag(locate("ring.png"), kScreenSize.center());
    drag(locate("button-middle2.png"), kScreenSize.center());
    wait(0.5s);
    EXPECT_EQ(count("Tester"), 1);
    EXPECT_FALSE(shows("close"));

    choose("ring.png");
    // The name now stands on the plate and in the profile.
    EXPECT_EQ(count("Tester"), 2);
    // Changes the account behind the open profile. The plate shows the new name once the profile
    // has closed.
    currentAccount().setName("Renamed");
    choose("close.png");
    EXPECT_TRUE(shows("Renamed"));
}

/// Guests of the local server, who rise from level 1 to 2 with one spin at MAX BET.
class RisingOnTheWayOut : public SlotSceneTest {
protected:
    void SetUp() override { GameTest::SetUp(); } // The accounts are the server's to make.

    void leaveForTheHall() {
        pressBack();
        ASSERT_TRUE(waitUntil([] { return shows("TOURNAMENT"); }));
        wait(1s);
    }
};

TEST_F(RisingOnTheWayOut, ARiseThatTheMachineHadNoTimeToShowGetsItsCardInTheHallOnce) {
    // When the player leaves, and how many cards the hall then owes. The card belongs to exactly
    // one place: if the machine has shown it, the hall shows none.
    struct Case {
        const char* leaves;
        std::function<void()> waitToLeave;
        int cardsInTheHall;
    };
    const std::vector<Case> cases{
        {"while the reels turn", [this] { wait(0.1s); }, 1},
        {"while the bar fills",
         [this] {
             waitForRest();
             wait(0.5s);
         },
         1},
        {"after its card",
         [this] {
             ASSERT_TRUE(waitUntil([] { return shows("LEVEL UP"); }));
             choose("OK");
         },
         0},
    };
    // Connects the game to the local server, which answers the spins, so this test needs no
    // answer() or finish().
    support::ServerLink link(*this);
    for (const auto& [leaves, waitToLeave, cards] : cases) {
        SCOPED_TRACE(leaves);
        // Each round signs in afresh, because the rise from level 1 can be had only once per
        // guest.
        link.signIn();
        enter();
        tapOn(console().getBetMaxBtn());
        waitToLeave();
        // The account has already risen in all three cases. What differs is whether the player has
        // been told.
        ASSERT_EQ(currentAccount().getLevel(), 2);
        EXPECT_FALSE(shows("LEVEL UP"));

        leaveForTheHall();
        EXPECT_EQ(count("LEVEL UP"), cards);
        EXPECT_EQ(count("Congratulations!"), cards);
        EXPECT_EQ(count("1000"), cards) << "the chips of the rise";
        if (cards > 0) {
            choose("OK");
        }
        // A second visit without a spin: the card must not come back once it has been shown,
        // wherever that was.
        enter();
        leaveForTheHall();
        EXPECT_FALSE(shows("LEVEL UP"));
    }
}

} // namespace
} // namespace lumora
