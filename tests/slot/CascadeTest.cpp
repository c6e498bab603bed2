/*
 * Lets a machine win several times within one spin, and checks what it shows, plays and pays at
 * each step. The tests choose the grid with spinTo(), move through the animation with wait(), and
 * end the cascade with stopPaying(). Each step's call notes the win of that step alone, while
 * getSlotWin() keeps the sum for the spin.
 */
#include "slot/MachineTest.h"

namespace lumora {
namespace {

class Cascading : public MachineTest {
protected:
    /// Nothing but ones to fall in, and one line to play, so that each step wins 20 times the bet of 80.
    void openEndlessCascade() {
        // Not open(), because the reels may only be added once the configuration with the single
        // symbol is in place.
        build(kCascade);
        auto* configuration = SlotMachineConfiguration::create();
        configuration->setSpriteFrames("slot-04-symbols.plist",
                                       {SlotSpriteDescription::create(1, SlotSpriteType::Normal, "slot-04-01.png")});
        configuration->setReelWidth(rules::kReelWidth);
        configuration->setIsZephyrMode(true);
        machine->setSlotConfiguration(configuration);
        machine->getSlotPayTable()->setPayLineCount(1);
        addReels();
    }

    // Without payouts the symbols that fall in next cannot win, so the step already paid is the
    // last.
    void stopPaying() { machine->getSlotPayTable()->setPayout({}); }

    static constexpr const char* kOnes = "1,1,1;1,1,1;1,1,1;1,1,1;1,1,1";
};

TEST_F(Cascading, WinningSymbolsBurstOnceAndThoseAboveFallIntoTheGaps) {
    open(kCascade);
    spinTo("1,2,3;1,4,5;1,1,6;7,52,9;7,52,52", 12345); // The lines 2 and 8 share two symbols.
    waitForStop();
    stopPaying();
    // The win is read from the grid: 320 for both lines together, not the 12345 passed to
    // spinTo().
    EXPECT_EQ(calls.back(), "step 320");
    EXPECT_EQ(shownLines(), (std::vector{2, 8}));
    // Two runs of three that share two symbols make 3 + 3 - 2 = 4.
    EXPECT_EQ(glowCount(), 4);
    // Row 3 lies just above the three visible rows, so this symbol is the next to fall into view.
    const int hiddenAbove = reel(0).symbolAt(3)->getId();

    wait(0.8s);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_EQ(glowCount(), 0);
    // The waits add up from the stop: the burst is heard between 1.55 and 1.65 seconds, and the
    // machine is idle between 1.95 and 2 seconds.
    wait(0.75s);
    EXPECT_EQ(sounds.played("sound-Eliminate1.mp3"), 0);
    wait(0.1s);
    EXPECT_EQ(sounds.played("sound-Eliminate1.mp3"), 1);
    EXPECT_FALSE(logged("zephyrAction"));
    wait(0.1s);
    EXPECT_EQ(count("zephyr.plist"), 4);
    wait(0.2s);
    EXPECT_FALSE(machine->isIdle());
    wait(0.05s);
    EXPECT_TRUE(machine->isIdle());

    StopTargets grid = shownGrid();
    // The 1 in row 0 is gone, so 2 and 3 move down a row and the hidden symbol enters on top. Reel
    // 2 lost two symbols, so its 6 lands in row 0, and reel 3 had no winner.
    EXPECT_EQ(grid[0], (std::vector{2, 3, hiddenAbove}));
    EXPECT_EQ(grid[2][0], 6);
    EXPECT_EQ(grid[3], (std::vector{7, 52, 9}));
    EXPECT_EQ(machine->getSlotWin()->getBonus(), 1);
}

TEST_F(Cascading, AReelThatShowsNoneOfTheWinnersIsDoneAtOnceAndKeepsItsSymbols) {
    open(kCascade);
    const StopTargets before = shownGrid();
    int dones = 0;
    reel(0).zephyr({}, [&] { ++dones; });
    // A symbol of another reel counts as little as an empty list.
    reel(0).zephyr({reel(1).symbolAt(0)}, [&] { ++dones; });
    EXPECT_EQ(dones, 2);
    wait(2s);
    EXPECT_EQ(dones, 2);
    EXPECT_EQ(shownGrid(), before);
    EXPECT_EQ(count("zephyr.plist"), 0);
}

TEST_F(Cascading, EachStepPaysByTheTableAndTheSpinEndsWithoutWinLines) {
    openEndlessCascade();
    machine->setAutoSpin(true);
    spinTo(kOnes, 5, true);
    Calls expected{"start"};
    for (int stepCount = 0; stepCount < 10; ++stepCount) {
        waitForStop();
        expected.emplace_back("step 1600");
        EXPECT_EQ(machine->spinWithTarget(), SpinStart::Busy);
    }
    stopPaying();
    ASSERT_TRUE(comesToRest());
    expected.insert(expected.end(), {"stop 0", "bonus"});
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(machine->getSlotWin()->getPayout(), 16000);
    EXPECT_EQ(sounds.played("sound-Eliminate7.mp3"), 1);
    // Ten steps play sounds 1 to 7 once each, and steps 8, 9 and 10 share the eighth.
    EXPECT_EQ(sounds.played("sound-Eliminate8.mp3"), 3);
    EXPECT_EQ(sounds.played("sound-showline.mp3"), 0);
    wait(0.25s);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_TRUE(machine->isIdle());
    wait(0.05s);
    EXPECT_EQ(calls.back(), "start");
}

TEST_F(Cascading, TheConsoleCanNeitherStallItNorRaiseWhatItPays) {
    openEndlessCascade();
    spinTo(kOnes);
    waitForStop();
    // The higher bet must not touch the running spin, whose second step still pays 1600.
    machine->setBetMax();
    machine->showPayLines();
    waitForStop();
    stopPaying();
    ASSERT_TRUE(comesToRest());
    EXPECT_EQ(calls, (Calls{"start", "step 1600", "step 1600", "stop 0"}));
}

TEST_F(Cascading, ItsSumStopsAtWhatAnAmountHolds) {
    openEndlessCascade();
    // Each step wins 20 x 100,000,000 = 2,000,000,000. Two of them exceed an int, so the sum stays
    // at its largest value.
    machine->getSlotPayTable()->setBetPerLine(100'000'000);
    spinTo(kOnes);
    waitForStop();
    waitForStop();
    EXPECT_EQ(machine->getSlotWin()->getPayout(), 2147483647);
}

} // namespace
} // namespace lumora
