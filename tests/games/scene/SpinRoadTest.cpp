/*
 * Drives a slot scene with taps and made-up server replies, then checks what the player sees: the
 * bar, the win label, the spin button, toasts and boxes. A spin takes its stake from the balance
 * before the reply is fed in by hand, so the tests can look at the state in between and again at
 * rest. LongPlay swaps the hand-fed replies for a ServerLink and lets auto spin run on four
 * machines. The waiting times are part of what is checked, so changing the length of an animation
 * can break a test.
 */
#include "core/platform/CommonHelper.h"
#include "games/SlotSceneTest.h"
#include "support/ServerLink.h"

namespace lumora {
namespace {

using Spinning = SlotSceneTest;

TEST_F(Spinning, TheBarShowsTheBetAtOnceAndTheServersBalanceOnlyWithTheWin) {
    enter();
    tapSpin();
    answer({.win = 30, .chip = 980});
    // The reply reaches the account at once, while the bar still reads 1000 less the stake of 50,
    // which is 950, until shortly after the reels rest.
    EXPECT_EQ(currentAccount().getChip(), 980);
    waitForRest();
    EXPECT_EQ(console().getWinLabel()->text(), "30");
    EXPECT_EQ(barChips(), "950");
    wait(0.5s);
    EXPECT_EQ(barChips(), "980");

    tapSpin();
    EXPECT_EQ(console().getWinLabel()->text(), "0");
    finish({.chip = 777});
    EXPECT_EQ(barChips(), "777");
}

TEST_F(Spinning, ASmallWinTricklesChipsInProportionWhilePlayGoesOn) {
    enter();
    const int inBar = count("silver-big.png");
    for (const auto& [win, chips] : {std::pair{10, 3}, std::pair{60, 6}}) {
        play({.win = win});
        wait(0.75s);
        // Looks at the root layer's direct children, where the flying chips are put, so that the
        // same picture nested deeper in the bar does not add to the number.
        EXPECT_EQ(std::ranges::count(rootLayer().children(), "silver-big.png", &engine::Node::pictureName), chips);
        EXPECT_EQ(sounds.loops().size(), 1U);
        wait(1s);
        EXPECT_EQ(count("silver-big.png"), inBar);
        EXPECT_TRUE(sounds.loops().empty());
    }
}

TEST_F(Spinning, AGradedWinHoldsTheMachineForItsCelebrationAndLeavesNothingBehind) {
    enter();
    const auto childCount = rootLayer().children().size();
    // With a stake of 50 these wins sit at the edges of the grades: 100 is twice the stake, 199
    // falls just short of four times and 200 reaches it. The last is the largest 32-bit int, which
    // an overflow while grading would turn into a wrong title.
    for (const auto& [win, text] : {std::pair{100, "BIG WIN!"}, std::pair{199, "HUGE WIN!"},
                                    std::pair{200, "MEGA WIN!"}, std::pair{2'147'483'647, "EPIC WIN!"}}) {
        SCOPED_TRACE(text);
        tapSpin();
        answer({.win = win, .chip = 5000});
        ASSERT_TRUE(waitUntil([text = text] { return shows(text); }));
        EXPECT_EQ(count(std::to_string(win)), 2);
        // Pins the end of the celebration between 2 and 2.2 seconds after its title appears. The
        // bar must change within the same span; in later rounds it reads 4,950 before that,
        // because the spin took 50 from the 5,000.
        wait(2s);
        EXPECT_FALSE(machine().isIdle());
        EXPECT_NE(barChips(), "5,000");
        wait(0.2s);
        EXPECT_TRUE(machine().isIdle());
        EXPECT_EQ(barChips(), "5,000");
        wait(1.5s);
        EXPECT_EQ(rootLayer().children().size(), childCount);
        EXPECT_TRUE(sounds.loops().empty());
    }
}

TEST_F(Spinning, ARiseInLevelOpensItsCard) {
    enter();
    play({.more = R"("level":2,"xp":0,"nextXp":200,"awardChip":750,"awardCoin":3,"unlockMachineId":1002)"});
    EXPECT_TRUE(waitUntil([] { return shows("LEVEL UP"); }));
}

TEST_F(Spinning, ACascadeKeepsTheStakeShutUntilItsFinalStop) {
    currentAccount().setChip(10'000);
    enter(SceneId::StartTogetherSlot);
    tapSpin();
    answer({.win = 1});
    ASSERT_TRUE(waitUntil([] { return console().getWinLabel()->text() != "0"; }));
    // The label has left "0", so part of the win is already shown, yet the stake must stay shut
    // because the cascade goes on.
    wait(0.5s);
    EXPECT_FALSE(isStakeOpen());
    waitForRest();
    EXPECT_TRUE(isStakeOpen());
    EXPECT_EQ(console().getWinLabel()->text(), std::to_string(machine().getSlotWin()->getPayout()));
}

TEST_F(Spinning, ChipsLowEndsAutoSpinFreesTheStakeAndLeadsToTheStore) {
    // Exactly one stake: the first spin empties the bar, and the 49 in the reply is one chip short
    // of the next.
    currentAccount().setChip(50);
    enter();
    holdSpin();
    EXPECT_EQ(barChips(), "0");
    finish({.chip = 49});
    choose("CANCEL");
    wait(0.5s);
    EXPECT_FALSE(shows("CHIPS LOW"));
    EXPECT_EQ(face(), "spin.png");
    EXPECT_TRUE(isStakeOpen());

    tapSpin();
    choose("BUY CHIPS");
    EXPECT_NE(rootLayer().child("storeLayer"), nullptr);
    // The second tap led to the box and the store instead of sending another spin.
    EXPECT_EQ(server.sentCount(kSpin), 1);
}

TEST_F(Spinning, RetryChargesTheBetOnceAndQuitLeavesForTheHall) {
    enter();
    tapSpin();
    server.fail(kSpin, -1);
    wait(0.5s);
    EXPECT_TRUE(shows("Network unavailable."));
    choose("RETRY");
    // The retry repeats the request unchanged. Ten lines at 5 make the stake of 50, and the bar
    // still at 950 shows that it was not taken twice.
    EXPECT_EQ(server.pending(kSpin).body, "token=t&machineId=1001&lineCount=10&bet=5");
    EXPECT_EQ(barChips(), "950");
    finish({});

    tapSpin();
    server.fail(kSpin, 500);
    choose("QUIT");
    EXPECT_TRUE(waitUntil([this] { return server.pendingCount("user/singleMachineList") == 1; }));
}

TEST_F(Spinning, ARefusedOrUselessReplyStopsTheReelsWithAToastAndKeepsTheBet) {
    // Doubled braces come out of fmt as single ones, and the grid fills the remaining pair. The
    // chip value of 1 is a marker: if a useless reply were taken over, the balance check in the
    // loop would find it.
    const auto showing = [](std::string_view grid) {
        return fmt::format(R"({{"retCode":0,"detail":{{"chip":1,"showResult":"{}"}}}})", grid);
    };
    const std::vector<std::pair<std::string, const char*>> cases{
        {R"({"retCode":9,"retMessage":"Not today."})", "Not today."},
        {"<html>", kNetworkErrorOccurred},
        {R"({"retCode":0})", kNetworkErrorOccurred},
        {showing("1,1,1;2,2,2"), kNetworkErrorOccurred},
        {showing("1,1,1;2,2,2;3,3,3;4,4,4;5,5,7"), kNetworkErrorOccurred},
    };
    enter();
    for (int chips = 1000; const auto& [body, toast] : cases) {
        SCOPED_TRACE(body);
        tapSpin();
        server.replyRaw(kSpin, body);
        wait(1s);
        EXPECT_TRUE(shows(toast));
        wait(4s);
        EXPECT_TRUE(machine().isIdle() && isStakeOpen());
        // The expected balance falls by one stake per round, from 950 after the first case to 750
        // after the fifth.
        EXPECT_EQ(currentAccount().getChip(), chips -= 50);
    }
}

TEST_F(Spinning, TheReplyToAMachineThatWasLeftIsNotTakenByTheNext) {
    enter();
    tapSpin();
    pressBack();
    wait(0.5s);
    enter(SceneId::AllUpSlot);
    tapSpin();
    // This answers the spin of the machine that was left. The new one has to keep turning, and the
    // account has to keep what the two stakes left of 1000, until the reply to its own spin
    // arrives below.
    answer({.chip = 1});
    wait(5s);
    EXPECT_FALSE(machine().isIdle());
    EXPECT_EQ(currentAccount().getChip(), 750);
    finish({.chip = 2});
    EXPECT_EQ(barChips(), "2");
}

class LongPlay : public SlotSceneTest, public testing::WithParamInterface<SceneId> {
protected:
    void SetUp() override { GameTest::SetUp(); } // The account is the server's to make.

    // Judges by the last child of the root layer, so the layer must not be empty.
    static bool isCardUp() { return rootLayer().children().back()->z() == kDialogZ; }

    /// Closes a level card or picks a box, as a player would.
    bool clearsTheWay() {
        if (!isCardUp() && !shows("second_btn")) {
            return false;
        }
        choose(isCardUp() ? "OK" : "second_btn");
        return true;
    }
};

TEST_P(LongPlay, AutoSpinEndsWithTheServersBalanceOnTheBar) {
    constexpr int kSpins = 200;
    support::ServerLink link(*this, {.level = 10, .chips = 1'000'000});
    link.signIn();
    int bonuses = 0;
    link.editResponse = [&bonuses](engine::HttpResponse& response) {
        const Json reply = Json::parse(response.body);
        EXPECT_EQ(reply["retCode"].asInt(), 0) << response.body;
        bonuses += reply["detail"]["hitBonus"].exists() ? 1 : 0;
    };
    enter(GetParam());
    const SlotMachine& reels = machine();

    for (int turn = 0; server.sentCount(kSpin) < kSpins; ++turn) {
        // Bounds the loop at 200 * 20 = 4000 turns of one second, an average of 20 seconds per
        // spin, so that a stuck machine fails the test instead of running forever.
        ASSERT_LT(turn, kSpins * 20) << "the machine hangs";
        if (!clearsTheWay() && !reels.getAutoSpin()) {
            holdSpin();
        }
        wait(1s);
    }
    // A tap on the spin button ends auto spin, but a card or a pick may be in the way, so that is
    // cleared first and the tap is left to a later poll.
    ASSERT_TRUE(waitUntil([&] {
        if (!clearsTheWay() && reels.getAutoSpin()) {
            tapSpin();
        }
        return !reels.getAutoSpin();
    }));
    waitForRest();
    wait(2s);

    // Asks the server itself, so the bar is compared with the server's figure and not with the
    // client's own account.
    const int balance = Json::parse(link.ask("user/singleMachineList"))["detail"]["profile"]["chip"].asInt();
    EXPECT_EQ(barChips(), CommonHelper::formatCurrencyWithSeparator(balance));
    // Guards against an empty success: a balance that had not moved, or a run without a bonus,
    // would leave the paths of interest untried.
    EXPECT_NE(balance, 1'000'000);
    EXPECT_GT(bonuses, 0);
}

INSTANTIATE_TEST_SUITE_P(EachMachine, LongPlay,
                         testing::Values(SceneId::ClassicSlot, SceneId::AllUpSlot, SceneId::DisorderSlot,
                                         SceneId::StartTogetherSlot));

} // namespace
} // namespace lumora
