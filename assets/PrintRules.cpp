// Prints src/rules as JSON, so that the pictures are drawn from the data that the game plays by.

#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "rules/Bonuses.h"
#include "rules/CoinPackages.h"
#include "rules/Machines.h"

namespace {

using namespace rules;

// The overloads call one another by type: a range asks for the text of its items and a struct for
// that of its fields, until a number ends the descent here.
std::string json(int number) {
    return std::to_string(number);
}
// Inside the range template below, a call on an item sees the overloads declared before it, and
// argument-dependent lookup searches the namespace of the item's type, not this unnamed one.
// Without these declarations, ranges of these structs would not compile.
std::string json(const PayLine& line);
std::string json(const Machine& machine);
std::string json(const CoinPackage& package);

// Ranges may nest, since an item that is itself a range comes back here: {{1, 2}, {3}} becomes
// [[1, 2], [3]]. An empty range gives [].
std::string json(const std::ranges::range auto& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        texts.push_back(json(item));
    }
    return fmt::format("[{}]", fmt::join(texts, ", "));
}

std::string json(const PayLine& line) {
    // A doubled brace prints as a single one, so the outer pairs frame the object while {} takes a
    // value.
    return fmt::format(R"({{"id": {}, "rows": {}, "rgb": {}}})", line.id, json(line.rows), json(line.rgb));
}

std::string json(const Theme& theme) {
    return fmt::format(R"({{"title": "{}", "prefix": "{}", "bonus_frame": "{}", "scatter_frame": "{}", "pays": {}, )"
                       R"("line_count": {}, "reel_margin_left": {}, "frame_offset_y": {}, "width": {}}})",
                       theme.title, theme.prefix, theme.bonusFrame, theme.scatterFrame, json(theme.pays),
                       theme.lineCount, theme.reelMarginLeft, theme.frameOffsetY, theme.width());
}

std::string json(const Machine& machine) {
    // fmt writes a bool as true or false without quotes, which JSON reads as its own literals.
    return fmt::format(R"({{"id": {}, "theme": {}, "music": "{}", "bet_per_line": {}, "is_cascade": {}, )"
                       R"("is_arena": {}}})",
                       machine.id, json(machine.theme), machine.music, machine.betPerLine, machine.isCascade,
                       machine.isArena);
}

std::string json(const CoinPackage& package) {
    // coins() is printed beside the numbers of the package, so that a reader of the JSON need not
    // repeat its rule.
    return fmt::format(R"({{"price": "{}", "base_coins": {}, "bonus_percent": {}, "coins": {}}})", package.price,
                       package.baseCoins, package.bonusPercent, package.coins());
}

std::string bonusesJson() {
    return fmt::format(R"({{"symbols": {}, "free_spins": {}, "double_xp_spins": {}, "double_win_spins": {}}})",
                       kSymbolsForBonus, kFreeSpinCount, kDoubleXpSpinCount, kDoubleWinSpinCount);
}

} // namespace

int main() {
    fmt::print(R"({{"reel_count": {}, "row_count": {}, "reel_width": {}, "reel_gap": {}, "machine_height": {}, )"
               R"("shortest_paying_run": {}, "pay_lines": {}, "machines": {}, "coin_packages": {}, )"
               R"("special_offer": {}, "bonuses": {}}})",
               kReelCount, kRowCount, kReelWidth, kReelGap, kMachineHeight, kShortestPayingRun, json(kPayLines),
               json(kMachines), json(kCoinPackages), json(kSpecialOffer), bonusesJson());
}
