/*
 * Checks what given grids pay, then plays 200,000 spins on each of four machines to keep their
 * odds within bounds. The seed is fixed, so a result changes only with the rules or the way random
 * numbers are used.
 */
#include <map>

#include "server/Playing.h"
#include "server/slots/Spin.h"

namespace server::test {
namespace {

TEST(PayGrid, PaysRunsFromTheFirstReel) {
    struct Case {
        std::array<int, rules::kReelCount> middleRow;
        int multiple;
    };
    // A 51 stands in for its neighbours: 51, 51, 2, 2 pays as four 2s. Four 6s that begin on the
    // second reel pay nothing.
    const Case cases[] = {
        {{3, 3, 3, 5, 3}, 2},      {{51, 51, 2, 2, 6}, 5},    {{5, 51, 5, 51, 51}, 100},
        {{51, 51, 51, 51, 4}, 40}, {{51, 51, 51, 51, 51}, 0}, {{51, 51, 51, 52, 1}, 0},
        {{51, 2, 52, 2, 2}, 0},    {{53, 53, 53, 53, 53}, 0}, {{1, 6, 6, 6, 6}, 0},
    };
    for (const auto& [row, multiple] : cases) {
        Grid grid{};
        for (int reel = 0; reel < rules::kReelCount; ++reel) {
            // With one line active only the middle row plays, so the filler above and below has no
            // effect.
            grid[reel] = {1, row[reel], 1};
        }
        EXPECT_EQ(payGrid(*rules::findMachine(1001), grid, 1, 10), 10 * multiple) << toText(grid);
    }
}

TEST(PayGrid, CountsOnlyActiveLinesAndReadsRowsFromTheBottom) {
    // Each group is a reel, written from the bottom up. The bottom row starts with three 6s, which
    // pay 50 once the second line is active.
    const std::string bottomRowWins = "6,1,2;6,3,4;6,1,2;5,3,4;5,1,2";
    EXPECT_EQ(toText(toGrid(bottomRowWins)), bottomRowWins);
    EXPECT_EQ(payGrid(*rules::findMachine(1001), toGrid(bottomRowWins), 1, 5), 0);
    EXPECT_EQ(payGrid(*rules::findMachine(1001), toGrid(bottomRowWins), 2, 5), 50);
}

class Simulation : public testing::TestWithParam<int> {
protected:
    static constexpr int kSpins = 200'000;

    const rules::Machine& machine = *rules::findMachine(GetParam());
    const Bet bet{machine.theme.lineCount, machine.betPerLine};
    Random random{1};
};

TEST_P(Simulation, LinesReturnAFairShareAndWinOften) {
    double won = 0;
    int wins = 0;
    for (int count = 0; count < kSpins; ++count) {
        const int win = payGrid(machine, drawGrid(machine, random), bet.lineCount, bet.perLine);
        won += win;
        wins += win > 0;
    }
    // The share is per chip staked, so between 85 and 97 of 100 chips come back.
    EXPECT_GE(won / kSpins / bet.stake(), 0.85);
    EXPECT_LE(won / kSpins / bet.stake(), 0.97);
    EXPECT_GE(wins, kSpins / 4);
}

TEST_P(Simulation, EveryBonusComesOftenAndTheHouseStillWins) {
    constexpr int kSpinsInFourMinutes = 80;
    std::int64_t balance = 0;
    std::map<BonusKind, int> hits;
    int miniGames = 0;
    Bonus bonus;
    for (int count = 0; count < kSpins; ++count) {
        const Spin spin = spinMachine(machine, bet, bonus, random);
        // The cost depends on the bonus held before the spin, so it is taken before the bonus is
        // replaced. The balance is the player's, and below zero means that the house wins.
        balance += spin.win - costOf(bet, bonus);
        bonus = spin.bonus;
        hits[bonus.kind] += spin.isHit;
        miniGames += spin.isMiniGame;
    }
    EXPECT_LT(balance, 0);
    for (const int count :
         {hits[BonusKind::FreeSpins], hits[BonusKind::DoubleXp], hits[BonusKind::DoubleWin], miniGames}) {
        // One in 80 spins, so at least 2500 of each.
        EXPECT_GE(count, kSpins / kSpinsInFourMinutes);
    }
}

INSTANTIATE_TEST_SUITE_P(Machines, Simulation, testing::Values(1001, 1002, 1003, 1004));

} // namespace
} // namespace server::test
