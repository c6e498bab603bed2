/*
 * Builds the rows of the season dialog from layout files. Each maker loads a layout, fills its
 * labels and wraps it in a widget with a size of its own for the list. Filling a rank row is a
 * separate step, so that a row which already exists in another layout can show the same data.
 */
#include "arena/season/SeasonRows.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/ui/AvatarView.h"
#include "engine/text/Label.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kRoomAboveHeader = 10;
constexpr std::size_t kFirstLongRule = 6;
constexpr int kFirstLongRank = 10000;
constexpr AvatarView::Style kRowAvatar{.placeholder = "", .placeholderSide = 0, .pictureSide = 35, .isRound = false};

std::string timeLeftText(std::int64_t seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    constexpr int kDay = 24 * kHour;
    // 90061 seconds give 01D:01H and 3725 give 01H:02M. Exactly one day still counts as hours and
    // gives 24H:00M.
    return seconds > kDay ? fmt::format("{:02}D:{:02}H", seconds / kDay, seconds % kDay / kHour)
                          : fmt::format("{:02}H:{:02}M", seconds / kHour, seconds % kHour / kMinute);
}

/// A list item as large as the layout's background.
Widget* itemWith(Layout* layout, std::string_view background, float roomAbove = 0) {
    const Size size = layout->get(background)->size();
    auto* item = make<Widget>();
    item->setSize({size.width, size.height + roomAbove});
    // Centred on the background's size, not on the item's. With a background 100 high and 10 above
    // it, the layout sits at 50 in an item of 110, and the extra room stays on top.
    item->add(layout, size.center());
    return item;
}

/// A row has two labels for its rank, "<prefix>RankBig" and "<prefix>RankSmall", and shows one of them.
void showRank(Layout& layout, const Node& row, const std::string& prefix, const std::string& text, bool isLong) {
    for (const auto& [suffix, isShown] : {std::pair{"RankBig", !isLong}, {"RankSmall", isLong}}) {
        // The search is limited to the row, because the layout may be a whole dialog.
        auto* label = layout.get<Label>(prefix + suffix, &row);
        label->setText(isShown ? text : "");
        label->setVisible(isShown);
    }
}

} // namespace

Widget* makeRuleHeader(std::int64_t secondsLeft) {
    Layout* header = Layout::fromFile("RuleListHeaderNode.csb");
    // A season that is already over shows 00H:00M instead of a negative time.
    header->get<Label>("remainTimeValue")->setText(timeLeftText(std::max<std::int64_t>(secondsLeft, 0)));
    return itemWith(header, "bg", kRoomAboveHeader);
}

Widget* makeRuleRow(const SeasonRank& rule) {
    Layout* row = Layout::fromFile("RuleListItemNode.csb");
    // The length of the text decides, not its value: "6-10" has 4 characters and is shown big,
    // "11-100" has 6 and is shown small.
    showRank(*row, *row, "rule", rule.getRuleRank(), rule.getRuleRank().size() >= kFirstLongRule);
    row->get<Label>("chipCount")->setText(std::to_string(rule.getChipsAward()));
    row->get<Label>("coinCount")->setText(std::to_string(rule.getCoinsAward()));
    return itemWith(row, "ruleItemBg");
}

Widget* makeRankRow(const SeasonRank& rank, bool isOwn) {
    Layout* row = Layout::fromFile("RankListItemNode.csb");
    // Here the layout is itself the row, so it is passed as both.
    fillRankRow(*row, *row, rank, isOwn);
    return itemWith(row, "rankItemBg");
}

void fillRankRow(Layout& layout, Node& row, const SeasonRank& rank, bool isOwn) {
    const Ref<Player> player = rank.getPlayer();
    layout.get("rankSelfItemBg", &row)->setVisible(isOwn);
    // 9999 is still shown big, 10000 is the first small one.
    showRank(layout, row, "rank", std::to_string(rank.getRankRank()), rank.getRankRank() >= kFirstLongRank);
    layout.get<Label>("playerName", &row)->setText(player->getName());
    layout.get<Label>("pointCount", &row)->setText(std::to_string(rank.getPoint()));
    // The layout only marks the place of the avatar. The view is added to the row at that position
    // and then told which picture to fetch.
    row.add(AvatarView::create(kRowAvatar), layout.get("playerAvatar", &row)->position())
        ->fetch(player->getAvatar(), "rank/avatar");
}

} // namespace lumora
