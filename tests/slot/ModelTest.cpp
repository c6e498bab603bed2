/*
 * Checks the rules of the slot machine without spinning one: steps of bet and lines, parsing of
 * results, reading of lines, choice of filler symbols and grades of wins. The helpers turn ids
 * into symbols by looking up each type in a machine's configuration, so that a test can write a
 * grid as plain text. One test draws random grids and compares the game's reading with the
 * server's payGrid(), so a change to the payouts on one side alone shows up there.
 */
#include <climits>
#include <cstdlib>

#include "server/slots/Grid.h"
#include "slot/MachineTest.h"
#include "slot/reel/Fillers.h"
#include "slot/win/LineReading.h"
#include "slot/win/WinGrades.h"

namespace lumora {
namespace {

using SlotModel = support::GameTest;
using enum SlotSpriteType;

MachineSetup setUp(int id) {
    return setUpMachine(*rules::findMachine(id));
}

// Each id must have a description in this setup, since that is where its type comes from.
std::vector<Symbol> symbolsOf(const MachineSetup& setup, std::span<const int> ids) {
    std::vector<Symbol> symbols;
    for (const int id : ids) {
        symbols.push_back({id, setup.configuration->findDescription(id)->getType()});
    }
    return symbols;
}

SymbolGrid gridOf(const MachineSetup& setup, std::string_view text) {
    SymbolGrid grid;
    for (const auto& [index, ids] : parseShowResult(text)) {
        grid.push_back(symbolsOf(setup, ids));
    }
    return grid;
}

TEST_F(SlotModel, BetAndLineStepsStayWithinTheirBounds) {
    const MachineSetup setup = setUp(kClassic);
    SlotPayTable& table = *setup.payTable;
    // The bet doubles and halves between 5 and 1280: 7 halves to 3 and is lifted to 5, and 700
    // doubles to 1400 and is cut to 1280. It is set anew before the second step because the first
    // one changed it.
    for (const auto [bet, up, down] : std::vector<std::array<int, 3>>{{5, 10, 5},
                                                                      {7, 14, 5},
                                                                      {10, 20, 5},
                                                                      {80, 160, 40},
                                                                      {640, 1280, 320},
                                                                      {700, 1280, 350},
                                                                      {1280, 1280, 640}}) {
        table.setBetPerLine(bet);
        EXPECT_EQ(table.addBetPerLine(), up);
        table.setBetPerLine(bet);
        EXPECT_EQ(table.reduceBetPerLine(), down);
    }
    // Lines move by one between 1 and 10. From 12, a step up ends at the limit of 10, while a step
    // down gives 11.
    for (const auto [lines, up, down] :
         std::vector<std::array<int, 3>>{{0, 1, 1}, {1, 2, 1}, {5, 6, 4}, {10, 10, 9}, {12, 10, 11}}) {
        table.setPayLineCount(lines);
        EXPECT_EQ(table.addPayLineCount(), up);
        table.setPayLineCount(lines);
        EXPECT_EQ(table.reducePayLineCount(), down);
    }
}

TEST_F(SlotModel, ALaterDescriptionReplacesAnEarlierOneAndAnUnknownTypeIsSkipped) {
    auto* configuration = SlotMachineConfiguration::create();
    configuration->setSpriteFrames(
        "slot-01-symbols.plist",
        {SlotSpriteDescription::create(1, Normal, "first"), SlotSpriteDescription::create(1, Normal, "second"),
         SlotSpriteDescription::create(2, static_cast<SlotSpriteType>(7), "odd")});
    EXPECT_EQ(configuration->findDescription(1)->getSpriteFrameName(), "second");
    EXPECT_EQ(configuration->findDescription(2), nullptr);
}

TEST_F(SlotModel, AResultTextIsReadByReels) {
    // An empty group still takes up its reel, so in "1;;2" the 2 belongs to reel 2, while a
    // separator at the end adds nothing. What is not a proper int reads as 0: 4294967297 is 2^32 +
    // 1, and would pass for 1 if it were cut to 32 bits.
    const std::vector<std::pair<const char*, StopTargets>> cases{
        {"1,2,3;51,5,6", {{0, {1, 2, 3}}, {1, {51, 5, 6}}}},
        {"1,2,;3;", {{0, {1, 2}}, {1, {3}}}},
        {"", {}},
        {"1;;2", {{0, {1}}, {1, {}}, {2, {2}}}},
        {"1x,,4294967297", {{0, {0, 0, 0}}}},
    };
    for (const auto& [text, targets] : cases) {
        EXPECT_EQ(parseShowResult(text), targets) << text;
    }
}

TEST_F(SlotModel, ARunIsNamedByItsFirstNormalSymbol) {
    const MachineSetup setup = setUp(kClassic);
    // A run is a symbol and its length from the left. The wild 51 joins any normal symbol, so 51,
    // 51, 2, 2, 6 is a run of four 2s, but the bonus symbol 52 breaks one. Wilds alone have no
    // name and give -1 with length 5, and a scatter symbol in front gives length 0.
    const std::vector<std::pair<std::array<int, 5>, lumora::Run>> cases{
        {{3, 3, 3, 5, 3}, {3, 3}},       {{51, 51, 2, 2, 6}, {2, 4}}, {{51, 2, 52, 2, 2}, {2, 2}},
        {{51, 51, 51, 51, 51}, {-1, 5}}, {{53, 1, 1, 1, 1}, {-1, 0}}, {{4, 51, 4, 51, 51}, {4, 5}},
    };
    for (const auto& [ids, run] : cases) {
        EXPECT_EQ(readRun(symbolsOf(setup, ids)), run) << testing::PrintToString(ids);
    }
}

TEST_F(SlotModel, OnlyLinesThatPlayAndMatchARowWin) {
    const MachineSetup setup = setUp(kClassic);
    const SymbolGrid peak = gridOf(setup, "3,1,1;2,3,2;4,4,3;5,5,5;3,6,6");
    EXPECT_FALSE(readLines(peak, *setup.payTable, {10, 3}).hasRun);
    const LineReading reading = readLines(peak, *setup.payTable, {10, 4});
    EXPECT_EQ(reading.wonLines, (WonLines{{4, 3}}));
    EXPECT_EQ(reading.payout, 20);
    EXPECT_TRUE(logged("Win - line4 - [3] x 3 x 10 = 2 x 10 = 20"));

    const SymbolGrid wilds = gridOf(setup, "1,51,1;1,51,1;1,51,1;1,51,1;1,51,1");
    EXPECT_EQ(readLines(wilds, *setup.payTable, {10, 1}).wonLines, WonLines{});
    EXPECT_EQ(readLines(wilds, *setup.payTable, {INT_MAX, 10}).payout, INT_MAX);
}

TEST_F(SlotModel, ReadingAgreesWithWhatTheServerPays) {
    // A fixed seed, so that a disagreement comes up again in the next run.
    server::Random random(6);
    for (const rules::Machine& row : rules::kMachines) {
        const MachineSetup setup = setUpMachine(row);
        int wins = 0;
        for (int spin = 0; spin < 2000; ++spin) {
            const server::Grid grid = server::drawGrid(row, random);
            // Shifting 5 by 0 to 8 gives the bets from 5 to 1280.
            const Stake stake{5 << random.below(9), 1 + random.below(row.theme.lineCount)};
            const int payout = readLines(gridOf(setup, server::toText(grid)), *setup.payTable, stake).payout;
            ASSERT_EQ(payout, server::payGrid(row, grid, stake.payLineCount, stake.betPerLine)) << server::toText(grid);
            wins += payout > 0 ? 1 : 0;
        }
        // Two sides that paid nothing would agree as well, so a fair number of the 2000 spins has
        // to win.
        EXPECT_GT(wins, 100) << row.id;
    }
}

TEST_F(SlotModel, FillersFollowTheChancesOfTheTypesThatAreStillAllowed) {
    const MachineSetup setup = setUp(kClassic);
    setup.payTable->setBonusChance(10);
    setup.payTable->setScatterChance(20);
    SymbolCounts inReel;
    PerType<bool> noMore;
    // Captures by reference, so each call draws with inReel and noMore as they are by then.
    const auto expectPercents = [&](const std::map<int, double>& specials, double eachNormal) {
        constexpr int kDraws = 50'000;
        std::map<int, double> percents;
        for (int draw = 0; draw < kDraws; ++draw) {
            percents[drawFiller(*setup.configuration, *setup.payTable, inReel, noMore).getId()] += 100.0 / kDraws;
        }
        // Six normal symbols and the listed specials, so a type that is ruled out must not turn up
        // even once.
        EXPECT_EQ(percents.size(), 6 + specials.size());
        for (const auto& [id, percent] : percents) {
            // For a chance of 20 percent, the standard deviation over 50,000 draws is about 0.18
            // points, so 0.6 is more than three of them.
            EXPECT_NEAR(percent, specials.contains(id) ? specials.at(id) : eachNormal, 0.6) << id;
        }
    };
    srand48(1);
    inReel[Wild] = 1;
    // The specials take 5 + 10 + 20 = 35 percent, and the six normal symbols share the other 65,
    // about 10.8 each.
    expectPercents({{51, 5}, {52, 10}, {53, 20}}, 65.0 / 6);
    // A second wild in the reel rules out more of them, and noMore rules out the bonus. Their
    // shares go to the normal symbols, (100 - 20) / 6 = 13.3 each, and the scatter keeps its 20.
    inReel[Wild] = 2;
    noMore[Bonus] = true;
    expectPercents({{53, 20}}, 80.0 / 6);
}

TEST_F(SlotModel, EarlierReelsUseUpATypeByItsCountOrByTheirNumber) {
    SlotPayTable& table = *SlotPayTable::create();
    std::vector<SymbolCounts> reels(4);
    // Nine wilds on three reels and two bonus symbols on one reel leave both types open.
    reels[0][Wild] = reels[1][Wild] = reels[2][Wild] = 3;
    reels[0][Bonus] = 2;
    EXPECT_FALSE(exhaustedTypes(table, reels)[Wild]);
    EXPECT_FALSE(exhaustedTypes(table, reels)[Bonus]);
    EXPECT_TRUE(isOneShortOfASet(table, reels));

    // One more of each makes ten wilds on four reels and three bonus symbols on two, which uses up
    // both types. The set that was one short is then no longer waited for.
    reels[3][Wild] = reels[3][Bonus] = 1;
    EXPECT_TRUE(exhaustedTypes(table, reels)[Wild]);
    EXPECT_TRUE(exhaustedTypes(table, reels)[Bonus]);
    EXPECT_FALSE(isOneShortOfASet(table, reels));

    table.setScatterLimitPerMachine(1);
    EXPECT_FALSE(isOneShortOfASet(table, reels)) << "a set of one is nothing to wait for";
}

TEST_F(SlotModel, AWinOnABoundaryHasTheHigherGrade) {
    // The grade goes by win over total bet, with steps at 2, 3, 4 and 5: 149 for 50 is still below
    // 3. INT_MAX over 2^29 is just under 4, and four times that bet no longer fits an int, so a
    // comparison in int would go wrong here. A bet of 0 has no grade.
    const std::vector<std::tuple<int, int, std::string>> cases{
        {99, 50, ""},
        {100, 50, "BIG WIN!"},
        {149, 50, "BIG WIN!"},
        {150, 50, "HUGE WIN!"},
        {200, 50, "MEGA WIN!"},
        {250, 50, "EPIC WIN!"},
        {INT_MAX, 1 << 29, "HUGE WIN!"},
        {INT_MAX, INT_MAX, ""},
        {INT_MIN, 50, ""},
        {0, 0, ""},
    };
    for (const auto& [win, totalBet, text] : cases) {
        const WinGrade* grade = findWinGrade(win, totalBet);
        EXPECT_EQ(grade ? grade->text : "", text) << win << " for " << totalBet;
    }
}

} // namespace
} // namespace lumora
