/*
 * Turns one row of the rules into a slot machine. The row becomes two objects: a configuration,
 * which says how symbols and reels look and move, and a pay table, which holds bets, chances,
 * payouts and lines. buildMachine() hands both to a new machine and puts the frame picture behind
 * its reels. File names are built from the theme's prefix, except those of the bonus and scatter
 * frames, which the theme gives in full.
 */
#include "slot/MachineSetup.h"

#include <fmt/core.h>

#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

// Below the lowest layer in machine_z, which is 2, so that the frame lies behind the reels and win
// lines.
constexpr int kFrameZ = -1;

std::string resourceOf(const rules::Theme& theme, std::string_view name) {
    return fmt::format("{}-{}", theme.prefix, name);
}

RefList<SlotSpriteDescription> symbolsOf(const rules::Theme& theme) {
    RefList<SlotSpriteDescription> symbols;
    const auto add = [&symbols](int id, SlotSpriteType type, std::string_view frame) {
        symbols.emplace_back(SlotSpriteDescription::create(id, type, std::string(frame)));
    };
    for (int id = 1; id <= theme.symbolCount(); ++id) {
        // Two digits with a leading zero: id 7 asks for "07.png" after the prefix.
        add(id, SlotSpriteType::Normal, resourceOf(theme, fmt::format("{:02}.png", id)));
    }
    add(rules::kWildId, SlotSpriteType::Wild, resourceOf(theme, "wild.png"));
    add(rules::kBonusId, SlotSpriteType::Bonus, theme.bonusFrame);
    add(rules::kScatterId, SlotSpriteType::Scatter, theme.scatterFrame);
    return symbols;
}

SlotMachineConfiguration* configurationOf(const rules::Machine& row) {
    auto* configuration = SlotMachineConfiguration::create();
    configuration->setSpriteFrames(resourceOf(row.theme, "symbols.plist"), symbolsOf(row.theme));
    configuration->setReelMarginLeft(static_cast<float>(row.theme.reelMarginLeft));
    configuration->setReelMarginMiddle(rules::kReelGap);
    configuration->setReelWidth(rules::kReelWidth);
    configuration->setStartMode(row.startMode);
    configuration->setStopMode(row.stopMode);
    configuration->setDirection(row.direction);
    // With this flag the machine counts payouts from its own table, even when the server sends
    // one.
    configuration->setIsZephyrMode(row.isCascade);
    return configuration;
}

void setLines(SlotPayTable& table) {
    RefList<SlotPayLine> lines;
    std::vector<Color> colors;
    // Lines and colors grow in step, so that the same index in both lists belongs to one line.
    for (const auto& [id, rows, rgb] : rules::kPayLines) {
        lines.emplace_back(SlotPayLine::create(id, {rows.begin(), rows.end()}, 0));
        colors.push_back({rgb[0], rgb[1], rgb[2]});
    }
    table.setPayLines(std::move(lines));
    table.setPayLineColors(std::move(colors));
}

RefList<SlotPayout> payoutsOf(const rules::Theme& theme) {
    RefList<SlotPayout> payouts;
    for (int id = 1; id <= theme.symbolCount(); ++id) {
        // Ids start at 1 but the rows of pays at 0. Within a row, each multiple is for a run one
        // longer than the last: with a shortest run of 3, the multiples 5, 20 and 100 pay for 3, 4
        // and 5 symbols.
        for (int run = rules::kShortestPayingRun; const int multiple : theme.pays[id - 1]) {
            payouts.emplace_back(SlotPayout::create(id, run++, false, multiple));
        }
    }
    payouts.emplace_back(SlotPayout::create(rules::kWildId, rules::kReelCount, false, rules::kFiveWildsMultiple));
    return payouts;
}

SlotPayTable* createPayTable(const rules::Machine& row) {
    auto* table = SlotPayTable::create();
    table->setBetPerLine(row.betPerLine);
    table->setBetStepPerLine(rules::kBetStep);
    table->setMinimumBetPerLine(rules::kMinimumBetPerLine);
    table->setMaximumBetPerLine(rules::kMaximumBetPerLine);
    // The count starts at its maximum, so a new machine plays every line of its theme.
    table->setPayLineCount(row.theme.lineCount);
    table->setMaximumPayLineCount(row.theme.lineCount);
    table->setWildChance(row.wildChance);
    table->setBonusChance(row.bonusChance);
    table->setPayout(payoutsOf(row.theme));
    setLines(*table);
    return table;
}

} // namespace

MachineSetup setUpMachine(const rules::Machine& row) {
    return {configurationOf(row), createPayTable(row)};
}

SlotMachine* buildMachine(const rules::Machine& row) {
    const auto [configuration, payTable] = setUpMachine(row);
    auto* machine = make<SlotMachine>();
    // Comes first, because the frame below is centered by this size, and addReel() later takes the
    // reel height from it.
    machine->setSize({row.theme.width(), rules::kMachineHeight});
    machine->setSlotConfiguration(configuration);
    machine->setSlotPayTable(payTable);
    machine->setIsTopWinLine(row.theme.isTopWinLine);
    machine->setIsBriefWinAnimation(row.isArena);
    machine->setCascadesOpacity(true);
    machine->add(Sprite::fromFile(resourceOf(row.theme, "table.png")),
                 machine->size().center() + Vec2(0, row.theme.frameOffsetY), kFrameZ);
    return machine;
}

std::string backgroundOf(const rules::Machine& row) {
    return resourceOf(row.theme, "bg.png");
}

} // namespace lumora
