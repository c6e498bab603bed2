/*
 * Drives whole spins and checks their timing, the grid the reels stop on, the hooks that are
 * called and when the next spin may start. A spin begins with spinWithTarget(), rolls until
 * setStopTargets() or forceStop() ends it, and reports its payout only in the first case. One
 * group of tests repeats random spins on several machines at varying frame rates; the other
 * follows single spins frame by frame, so its numbers are frames of a sixtieth of a second unless
 * a test changes the frame time.
 */
#include <algorithm>

#include "server/slots/Grid.h"
#include "slot/MachineTest.h"

namespace lumora {
namespace {

class Spin : public MachineTest {
protected:
    [[nodiscard]] int reelsToldToStop() const { return sounds.played("sound-reelstop.mp3"); }

    /// At 60 a second.
    [[nodiscard]] int framesUntil(const std::function<bool()>& condition) {
        // Starting below zero makes the first check count as 0, so a condition that already holds
        // gives 0 and one that holds at the seventh check gives 6.
        int frames = -1;
        EXPECT_TRUE(waitUntil([&] {
            ++frames;
            return condition();
        }));
        return frames;
    }
};

// The machine's id is the test parameter and also the seed, so each machine has its own sequence
// of draws and a failing spin can be repeated.
class EveryMachine : public MachineTest, public testing::WithParamInterface<int> {
protected:
    /// Special symbols are far more frequent than on the server's grids, so that every limit is met.
    [[nodiscard]] StopTargets randomTargets() {
        const int normals = rules::findMachine(GetParam())->theme.symbolCount();
        StopTargets targets;
        for (int cell = 0; cell < rules::kReelCount * rules::kRowCount; ++cell) {
            // With 10 normal symbols, draws 0 to 9 become symbols 1 to 10, and 10 to 12 become the
            // wild id and the two ids after it. The cells fill one reel after the other: at three
            // rows, cell 7 goes to reel 2.
            const int draw = random.below(normals + 3);
            targets[cell / rules::kRowCount].push_back(draw < normals ? draw + 1 : rules::kWildId + draw - normals);
        }
        return targets;
    }

    /// Every stop on targets, and no forced one, reports the grid that the reels show at that moment.
    void openAndWatch() {
        build(GetParam());
        addReels();
        machine->onSlotStop([this](int, bool) { stops.push_back(shownGrid()); });
    }

    server::Random random{static_cast<std::uint64_t>(GetParam())};
    std::vector<StopTargets> stops;
};

TEST_P(EveryMachine, StopsOnExactlyItsTargetsAtAnyFrameRate) {
    openAndWatch();
    for (int spin = 0; spin < 200 && !HasFailure(); ++spin) {
        SCOPED_TRACE(spin);
        // From 15 to 60 frames a second.
        setFrameTime(1.0s / (15 + random.below(46)));
        const StopTargets targets = randomTargets();
        stops.clear();
        ASSERT_EQ(machine->spinWithTarget(), SpinStart::Started);
        // The first factor is 0 or 1, so about half of the spins get their targets at once and the
        // others up to 1.499 s later.
        wait(random.below(2) * random.below(1500) * 1ms);
        machine->setStopTargets(targets, random.below(500), false);
        ASSERT_TRUE(comesToRest());
        ASSERT_FALSE(stops.empty());
        EXPECT_EQ(stops.front(), targets);
        // The first report must match the targets, and the last must match the reels at rest, so
        // nothing may move after the stop has been reported.
        EXPECT_EQ(stops.back(), shownGrid());
    }
}

TEST_P(EveryMachine, SurvivesForcedStopsAndStrayTargetsAtAnyMoment) {
    openAndWatch();
    for (int spin = 0; spin < 60 && !HasFailure(); ++spin) {
        SCOPED_TRACE(spin);
        // At 2 frames a second each step covers half a second, so a reel has to cope with several
        // changes falling into one frame.
        setFrameTime(1.0s / random.oneOf(std::array{2, 4, 15, 60}));
        std::vector<StopTargets> given;
        stops.clear();
        bool wasForced = false;
        ASSERT_EQ(machine->spinWithTarget(), SpinStart::Started);
        for (int event = 0; event < 3; ++event) {
            step(random.below(60));
            if (random.below(4) == 0) {
                // A forced stop counts only while nothing has been reported; after that, the spin
                // has already ended on its targets.
                wasForced = wasForced || stops.empty();
                machine->forceStop();
            } else {
                // Each set of targets is kept, since a later one may or may not still be taken,
                // depending on how far the spin has come.
                machine->setStopTargets(given.emplace_back(randomTargets()), 0, false);
            }
        }
        ASSERT_TRUE(comesToRest());
        std::ignore = shownGrid();
        // A spin ends in just one of two ways: with a report or by force.
        ASSERT_EQ(stops.empty(), wasForced);
        // Whichever targets won, they must be taken whole. When all three events were forced
        // stops, the list is empty, but wasForced then decides before stops.front() is read.
        EXPECT_TRUE(wasForced || std::ranges::count(given, stops.front()) > 0) << "stopped on a mixture";
    }
}

INSTANTIATE_TEST_SUITE_P(Slot, EveryMachine, testing::Values(1001, 1002, 1003, 1004, 2001, 2002, 2003),
                         testing::PrintToStringParamName());

TEST_F(Spin, IsBusyWithoutReelsAndUntilTheWinHasBeenPresented) {
    build(kClassic);
    EXPECT_EQ(machine->spinWithTarget(), SpinStart::Busy);
    addReels();
    EXPECT_EQ(sounds.played("sound-enterslot.mp3"), 5);
    SlotMachine::Done finish;
    machine->onSlotWin([&](const SlotMachine::Done& done) {
        calls.emplace_back("win");
        finish = done;
    });
    spinTo(kWinningGrid, 30, true);
    EXPECT_EQ(machine->spinWithTarget(), SpinStart::Busy);
    // The hook holds on to the win, and no amount of time ends the spin in its place; only the
    // call of finish() does.
    wait(20s);
    EXPECT_EQ(machine->spinWithTarget(), SpinStart::Busy);
    EXPECT_EQ(calls, (Calls{"start", "stop 30", "win"}));

    finish();
    EXPECT_TRUE(machine->isIdle());
    // A second call changes nothing: "bonus" is still there once.
    finish();
    EXPECT_EQ(calls, (Calls{"start", "stop 30", "win", "bonus"}));

    // A refused spin leaves the machine as it was, with the old win lines showing and no second
    // spin sound.
    machine->onSlotStart([] { return false; });
    EXPECT_EQ(machine->spinWithTarget(), SpinStart::Refused);
    EXPECT_TRUE(machine->isIdle());
    EXPECT_FALSE(shownLines().empty());
    EXPECT_EQ(sounds.played("sound-spin.mp3"), 1);
}

TEST_F(Spin, TheWinOfAnEarlierSpinCannotEndALaterOne) {
    open(kClassic);
    std::vector<SlotMachine::Done> dones;
    machine->onSlotWin([&](const SlotMachine::Done& done) { dones.push_back(done); });
    spinTo(kLosingGrid);
    ASSERT_TRUE(waitUntil([&] { return dones.size() == 1; }));
    dones[0]();
    spinTo(kWinningGrid, 30, true);
    ASSERT_TRUE(waitUntil([&] { return dones.size() == 2; }));

    // This belongs to the first spin, which is over, so it must not finish the second, whose win
    // is still being presented.
    dones[0]();
    EXPECT_FALSE(machine->isIdle());
    EXPECT_EQ(calls.back(), "stop 30");
    dones[1]();
    EXPECT_TRUE(machine->isIdle());
    EXPECT_EQ(calls.back(), "bonus");
}

TEST_F(Spin, OneStartedDuringTheDropInFinishesThatFirst) {
    build(kCascade);
    addReels();
    EXPECT_GT(reel(0).symbolAt(0)->toScene().origin.y, machine->top());
    wait(0.1s);
    machine->spinWithTarget();
    std::ignore = shownGrid();
}

TEST_F(Spin, ReelsStartAndStopOneByOne) {
    open(kClassic);
    spinTo(kLosingGrid);
    for (int index = 0; index < rules::kReelCount; ++index) {
        // Each reel starts 6 frames, or 0.1 s, after the one before, and the first is told to stop
        // 6 frames after the last has started.
        EXPECT_EQ(framesUntil([&] { return reel(index).isRolling(); }), 6);
    }
    EXPECT_EQ(framesUntil([&] { return reel(0).isStopping(); }), 6);
    ASSERT_TRUE(waitUntil([&] { return reel(0).isBouncing(); }));
    EXPECT_EQ(reelsToldToStop(), 1);
    // The bounce takes 12 frames, or 0.2 s, and the reel counts as rolling until it is over.
    EXPECT_EQ(framesUntil([&] { return !reel(0).isRolling(); }), 12);
    EXPECT_TRUE(reel(1).isStopping());
    EXPECT_FALSE(reel(2).isStopping());
}

TEST_F(Spin, ReelsSpeedUpToThirtyFivePointsAFrameInTheirOwnDirection) {
    build(1003);
    // Both reels must move from the first frame, as the one frame number below gives the expected
    // speed of both.
    machine->getSlotConfiguration()->setStartMode(SlotStartMode::Together);
    addReels();
    machine->spinWithTarget();
    for (int frame = 0; frame < 40; ++frame) {
        // The symbols are picked before the step and read again after it, so the same two are
        // measured even if the reel rearranges its rows.
        const std::array symbols{reel(0).symbolAt(1), reel(1).symbolAt(1)};
        const std::array before{symbols[0]->y(), symbols[1]->y()};
        step();
        // The integer division makes steps of six frames: 20 for frames 0 to 5, 25 for 6 to 11, 30
        // for 12 to 17, and 35 from frame 18 on.
        const int speed = std::min(20 + frame / 6 * 5, 35);
        ASSERT_EQ(symbols[0]->y() - before[0], -speed) << frame;
        ASSERT_EQ(symbols[1]->y() - before[1], speed) << frame;
    }
}

TEST_F(Spin, ABouncingReelOvershootsByHalfASymbolAndSettles) {
    open(kAllUp);
    spinTo(kLosingGrid);
    ASSERT_TRUE(waitUntil([&] { return reel(0).isBouncing(); }));
    // At one frame a millisecond, offsets[73] is the offset after 74 ms and the size of the list
    // is the length of the bounce.
    setFrameTime(1ms);
    const auto height = [&] { return reel(0).symbolAt(0)->toScene().origin.y; };
    const float rest = height();
    std::vector<float> offsets;
    // The limit ends the loop for a reel that never settles.
    while (reel(0).isRolling() && offsets.size() < 2000) {
        step();
        offsets.push_back(height() - rest);
    }
    // Rows are 155 apart, so half a symbol is 77.5. The reel then swings 67.5 the other way before
    // it comes to rest at exactly 0.
    EXPECT_NEAR(offsets[73], 77.5, 1);
    EXPECT_NEAR(std::ranges::min(offsets), -67.5, 1);
    EXPECT_NEAR(offsets.size(), 790, 1) << "milliseconds";
    EXPECT_EQ(offsets.back(), 0);
}

TEST_F(Spin, AReelThatMayCompleteASetIsFramedAndStopsLater) {
    open(kAllUp);
    // Symbol 52 is on reels 0, 1 and 3. With two of them down, reels 2 and 3 are each framed and
    // held for 48 frames, or 0.8 s; the third, on reel 3, completes the set, so reel 4 is not
    // held.
    spinTo("52,1,1;2,2,52;3,3,3;4,52,4;5,5,5");
    for (const int index : {2, 3}) {
        ASSERT_TRUE(waitUntil([&] { return reel(index).descendant("frame") != nullptr; }));
        EXPECT_EQ(reelsToldToStop(), index);
        EXPECT_EQ(framesUntil([&] { return reel(index).isStopping(); }), 48);
    }
    ASSERT_TRUE(waitUntil([&] { return reel(3).isBouncing(); }));
    EXPECT_LE(framesUntil([&] { return reel(4).isStopping(); }), 12) << "the set is complete";
    ASSERT_TRUE(comesToRest());
    EXPECT_FALSE(machine->descendant("frame"));
}

TEST_F(Spin, RollsUntilForcedAndThenEndsWithoutAnyHook) {
    open(kClassic);
    machine->setAutoSpin(true);
    // Forcing an idle machine must leave nothing behind that would stop the next spin.
    machine->forceStop();
    machine->spinWithTarget();
    wait(60s);
    EXPECT_EQ(reelsToldToStop(), 0);
    machine->forceStop();
    // Targets that come after the forced stop are ignored: no stop is reported and no line drawn.
    machine->setStopTargets(parseShowResult(kWinningGrid), 30, true);
    ASSERT_TRUE(comesToRest());
    // Long enough for an auto spin to follow, which would add a second "start".
    wait(3s);
    EXPECT_EQ(calls, Calls{"start"});
    EXPECT_TRUE(shownLines().empty());
}

TEST_F(Spin, UnusableTargetsEndItAsAForcedStop) {
    open(kClassic);
    // In order: nothing at all, four reels, six reels, a reel of two rows, one of four, a symbol
    // this machine does not have, and one that is not a number.
    for (const char* grid :
         {"", "1,1,1;1,1,1;1,1,1;1,1,1", "1,1,1;1,1,1;1,1,1;1,1,1;1,1,1;1,1,1", "1,1,1;1,1,1;1,1;1,1,1;1,1,1",
          "1,1,1;1,1,1;1,1,1,1;1,1,1;1,1,1", "1,1,1;1,1,1;1,1,1;1,1,1;1,1,7", "1,1,1;1,x,1;1,1,1;1,1,1;1,1,1"}) {
        SCOPED_TRACE(grid);
        calls.clear();
        // The log is emptied for each grid, so that an earlier message cannot stand in for a
        // missing one.
        debugLines.clear();
        spinTo(grid, 100, true);
        EXPECT_TRUE(logged("unusable targets"));
        ASSERT_TRUE(comesToRest());
        EXPECT_EQ(calls, Calls{"start"});
    }
}

TEST_F(Spin, WithoutTargetsNoReelStopsOnASymbolThatIsUsedUp) {
    build(kClassic);
    machine->getSlotPayTable()->setBonusChance(60);
    machine->getSlotPayTable()->setBonusLimitPerMachine(1);
    addReels();
    int shown = 0;
    for (int spin = 0; spin < 20; ++spin) {
        machine->spin();
        ASSERT_TRUE(comesToRest());
        // Counts the reels that hold a bonus symbol; with a limit of one per machine, there can be
        // one at most.
        const auto holders = std::ranges::count_if(machine->getReels(), [](const SlotReel* reel) {
            return reel->getValidSymbolCounts()[SlotSpriteType::Bonus] > 0;
        });
        EXPECT_LE(holders, 1);
        shown += static_cast<int>(holders);
    }
    // Without this the test would also pass if the bonus symbol never came up.
    EXPECT_GT(shown, 10);
}

TEST_F(Spin, PaysTheServersAmountWheneverALineShowsARun) {
    open(kClassic);
    // An amount above zero is reported as it is, up to the largest int. For 0 or less the winning
    // grid is worth its own 30. A run on the first two reels is enough for the 150, while a grid
    // without a run gives 0 even for 500.
    const std::vector<std::tuple<const char*, int, const char*>> cases{
        {kWinningGrid, 77, "stop 77"},
        {kWinningGrid, 0, "stop 30"},
        {kWinningGrid, -5, "stop 30"},
        {kWinningGrid, 2147483647, "stop 2147483647"},
        {"1,1,1;1,1,1;2,2,2;3,3,3;4,4,4", 150, "stop 150"},
        {kLosingGrid, 500, "stop 0"},
    };
    for (const auto& [grid, payout, call] : cases) {
        spinTo(grid, payout);
        ASSERT_TRUE(comesToRest());
        EXPECT_EQ(calls.back(), call) << grid;
    }
}

TEST_F(Spin, ASymbolWithoutItsPictureStillTakesItsRow) {
    expectBadResource("missing.png");
    build(kClassic);
    // Symbol 1 gets a picture that does not exist. This has to come before addReels(), so that the
    // reels are made with it.
    machine->getSlotConfiguration()->setSpriteFrames(
        "slot-01-symbols.plist", {SlotSpriteDescription::create(1, SlotSpriteType::Normal, "missing.png")});
    addReels();
    spinTo(kWinningGrid);
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(shownGrid(), parseShowResult(kWinningGrid));
}

TEST_F(Spin, AutoSpinFollowsALossSoonAndAWinAfterItsLines) {
    open(kClassic);
    machine->setAutoSpin(true);
    spinTo(kLosingGrid);
    waitForStop();
    // 18 frames are 0.3 s after a loss; the 78 below are 1.3 s after a win.
    EXPECT_EQ(framesUntil([&] { return !machine->isIdle(); }), 18);

    // The auto spin has already started this one, so it needs only its targets.
    machine->setStopTargets(parseShowResult(kWinningGrid), 30, false);
    waitForStop();
    // Three lines of three symbols each.
    EXPECT_EQ(glowCount(), 9);
    EXPECT_EQ(framesUntil([&] { return !machine->isIdle(); }), 78);

    SlotMachine::Done finish;
    machine->onSlotWin([&](const SlotMachine::Done& done) { finish = done; });
    machine->setStopTargets(parseShowResult(kWinningGrid), 30, false);
    waitForStop();
    wait(2s);
    finish();
    EXPECT_EQ(framesUntil([&] { return !machine->isIdle(); }), 12) << "at the fourth try, after 2.2 s";
}

TEST_F(Spin, AutoSpinEndsWhenTurnedOffOrRefused) {
    open(kClassic);
    machine->setAutoSpin(true);
    spinTo(kLosingGrid);
    waitForStop();
    // The next spin is already due here, and turning auto spin off must cancel it.
    machine->setAutoSpin(false);
    wait(2s);
    EXPECT_EQ(calls, (Calls{"start", "stop 0"}));

    machine->setAutoSpin(true);
    spinTo(kLosingGrid);
    waitForStop();
    int tries = 0;
    // Refuses each time while counting, so a single try shows that a refused auto spin is not
    // repeated.
    machine->onSlotStart([&] { return ++tries < 0; });
    wait(2s);
    EXPECT_EQ(tries, 1);
}

TEST_F(Spin, OneStartedByHandTakesThePlaceOfTheAutoSpinThatWasDue) {
    open(kClassic);
    machine->setAutoSpin(true);
    spinTo(kLosingGrid);
    waitForStop();
    // This replaces the spin that was due, and the forced stop then arranges no other, so 20 s
    // bring no third "start".
    machine->spinWithTarget();
    machine->forceStop();
    wait(20s);
    EXPECT_EQ(calls, (Calls{"start", "stop 0", "start"}));
}

} // namespace
} // namespace lumora
