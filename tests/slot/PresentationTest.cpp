/*
 * Checks what the player sees and hears once the reels have stopped: win lines, pay lines and the
 * big win text. Each test spins a machine to a fixed grid and payout, waits for the stop, then
 * steps the clock by exact amounts and looks at lines, glows, sounds or pixels. The waits within a
 * test add up, so changing one shifts all the checks after it.
 */
#include "engine/graphics/Pictures.h"
#include "slot/MachineTest.h"

namespace lumora {
namespace {

using Presentation = MachineTest;
using Ids = std::vector<int>;

TEST_F(Presentation, WinLinesShowTogetherAndThenOneByOneUntilTheNextSpin) {
    open(kClassic);
    spinTo(kWinningGrid, 30);
    waitForStop();
    EXPECT_EQ(sounds.played("sound-showline.mp3"), 1);
    wait(0.95s);
    EXPECT_EQ(shownLines(), (Ids{1, 2, 3}));
    EXPECT_EQ(glowCount(), 0);
    for (const int id : {1, 2, 3, 1}) {
        wait(1s);
        EXPECT_EQ(shownLines(), Ids{id});
        EXPECT_EQ(glowCount(), 3);
    }
    machine->spinWithTarget();
    EXPECT_EQ(glowCount(), 0);
    wait(0.5s);
    EXPECT_EQ(shownLines(), Ids{});
}

TEST_F(Presentation, APayoutWithoutAWonLineDrawsNothing) {
    open(kClassic);
    spinTo("1,1,1;1,1,1;2,2,2;3,3,3;4,4,4", 150);
    waitForStop();
    wait(1.5s);
    EXPECT_EQ(shownLines(), Ids{});
}

TEST_F(Presentation, PayLinesReplaceTheWinLinesForTwoSeconds) {
    build(kClassic);
    machine->showPayLines(); // The buttons work before the reels are there.
    addReels();
    spinTo(kWinningGrid, 30);
    waitForStop();
    machine->getSlotPayTable()->setPayLineCount(4);
    machine->showPayLines();
    // The two waits add up to the 2 s, with one check on each side of the end.
    wait(1.95s);
    EXPECT_EQ(shownLines(), (Ids{1, 2, 3, 4}));
    wait(0.05s);
    EXPECT_EQ(shownLines(), Ids{});
}

TEST_F(Presentation, AnArenaMachineGradesItsWinItself) {
    open(kArenaAllUp);
    for (const auto& [grid, payout] : {std::pair(kLosingGrid, 0), std::pair(kWinningGrid, 1999)}) {
        spinTo(grid, payout);
        waitForStop();
        EXPECT_TRUE(machine->isIdle());
    }
    EXPECT_EQ(sounds.played("sound-contnuousMatch1.mp3"), 1);

    // One more than the 1999 above is enough for the text, which neither call below cuts short.
    spinTo(kWinningGrid, 2000);
    waitForStop();
    EXPECT_EQ(sounds.played("sound-contnuousMatch2.mp3"), 1);
    machine->stopAnimation();
    machine->forceStop();
    wait(2.85s);
    EXPECT_TRUE(shows("BIG WIN!"));
    EXPECT_FALSE(machine->isIdle());
    wait(0.05s);
    EXPECT_FALSE(shows("BIG WIN!"));
    EXPECT_TRUE(machine->isIdle());
}

TEST_F(Presentation, AWinLineIsDrawnInItsColourThroughItsRows) {
    useRealRenderer();
    const auto pixelAt = [this](engine::Vec2 inMachine) {
        const engine::Vec2 point = machine->position() + inMachine;
        return engine::pixelAt(screenshot(), static_cast<int>(point.x), static_cast<int>(point.y));
    };
    constexpr engine::Color kLineFour{6, 255, 159};
    open(kAllUp);
    spinTo("3,1,1;2,3,2;4,4,3;5,5,5;3,6,6", 20);
    waitForStop();
    // Symbol 3 lies in rows 0, 1 and 2 of the first three reels, hence heights 155 apart, and in
    // row 0 of the last.
    for (const engine::Vec2 point : {engine::Vec2(30, 77), {266, 232}, {428, 387}, {828, 77}}) {
        EXPECT_EQ(pixelAt(point), kLineFour) << point.x;
    }
    EXPECT_NE(pixelAt({20, 77}), kLineFour);
}

} // namespace
} // namespace lumora
