/*
 * Asks the server for the rules and the ranking of one machine as soon as the dialog is built.
 * Each reply is stored in the season and then drawn from there into its own list. The two requests
 * do not depend on each other, so the replies may come in either order and one page can fill while
 * the other fails.
 */
#include "arena/season/ArenaSlotDetailLayer.h"

#include "arena/season/SeasonRows.h"
#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "engine/ui/ListView.h"

namespace lumora {

using namespace engine;

namespace {

// The rank of a rule is a text, while that of a player below is a number.
SeasonRank* readRule(const Json& entry) {
    SeasonRank* rule = SeasonRank::create();
    rule->setRuleRank(entry["ranking"].asText());
    rule->setChipsAward(entry["chip"].asInt());
    rule->setCoinsAward(entry["coin"].asInt());
    return rule;
}

SeasonRank* readRank(const Json& entry) {
    SeasonRank* rank = SeasonRank::create();
    rank->setRankRank(entry["ranking"].asInt());
    rank->setPoint(entry["winChip"].asInt());
    // The player's own fields stand in the same entry as the rank and the points.
    rank->setPlayer(readPlayer(entry));
    return rank;
}

// The old rows are removed first, so filling a list again replaces its content instead of adding
// to it.
ListView& emptiedList(Layout& root, std::string_view name) {
    constexpr float kRowGap = 7;
    auto* list = root.get<ListView>(name);
    list->removeItems();
    list->setItemGap(kRowGap);
    return *list;
}

} // namespace

ArenaSlotDetailLayer::ArenaSlotDetailLayer(SceneId id) : PagedDialog("ArenaSlotDetailNode.csb", {"rule", "rank"}) {
    _season->setSlotId(id);
}

bool ArenaSlotDetailLayer::init() {
    PagedDialog::init();
    _loadRuleData();
    _loadRankData();
    return true;
}

void ArenaSlotDetailLayer::_loadRuleData() {
    _load("ranking/rule", [this](const Json& detail) {
        _season->setSeasonEndTime(detail["endTime"].asInt());
        _season->setSeasonRankRules(readList(detail["awardList"], readRule));
        _refreshRuleData();
    });
}

void ArenaSlotDetailLayer::_loadRankData() {
    _load("ranking/list", [this](const Json& detail) {
        RefList<SeasonRank> ranks = readList(detail["list"], readRank);
        // Drops entries without a real place. A missing rank reads as 0 and goes too.
        std::erase_if(ranks, [](const SeasonRank* rank) { return rank->getRankRank() <= 0; });
        _season->setSeasonRanks(std::move(ranks));
        _refreshRankData();
    });
}

// Both requests send the same form and differ only in the endpoint and in what takes the detail. A
// failed request offers a retry, a refusal only a button to dismiss it. The boxes go on the
// parent, because the dialog itself is hidden while one shows.
void ArenaSlotDetailLayer::_load(const char* endpoint, std::function<void(const Json& detail)> take) {
    const auto errorBox = [](bool offersRetry, const char* otherButton) {
        return ErrorBox{.offersRetry = offersRetry,
                        .otherButton = BoxButton{otherButton},
                        .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
                        .hideOwner = ErrorBox::Hide::Always};
    };
    _api.send({
        .endpoint = endpoint,
        .body = tokenForm({{"machineId", toNumber(_season->getSlotId())}}),
        .onSuccess = std::move(take),
        .errorBox = errorBox(true, "CANCEL"),
        .refusalBox = errorBox(false, "Ok"),
        .showsBoxesOnParent = true,
    });
}

void ArenaSlotDetailLayer::_refreshRuleData() {
    ListView& list = emptiedList(*_root, "rulePanelList");
    // The difference is negative once the season has ended. The header shows that as no time left.
    list.addItem(makeRuleHeader(_season->getSeasonEndTime() - unixTime()));
    for (const SeasonRank* rule : _season->getSeasonRankRules()) {
        list.addItem(makeRuleRow(*rule));
    }
}

void ArenaSlotDetailLayer::_refreshRankData() {
    ListView& list = emptiedList(*_root, "rankPanelList");
    for (const SeasonRank* rank : _season->getSeasonRanks()) {
        // The own entry appears twice: in its place in the list, and in the pinned row outside it.
        // When the ranking does not contain the account, the pinned row is left as the layout has
        // it.
        const bool isOwn = rank->getPlayer()->getId() == currentAccount().getId();
        list.addItem(makeRankRow(*rank, isOwn));
        if (isOwn) {
            Node* pinned = _root->get("selfRankItem");
            pinned->setVisible(true);
            // The pinned row belongs to the dialog's layout, so its labels are looked up there,
            // below that row.
            fillRankRow(*_root, *pinned, *rank, isOwn);
        }
    }
}

} // namespace lumora
