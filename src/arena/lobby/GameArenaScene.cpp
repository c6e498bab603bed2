/*
 * Shows the arena's hall, a row with one tile for each arena table among the player's slots. A tap
 * on a tile's upper area enters the table if it is unlocked and the chips suffice; a tap on the
 * lower area claims a waiting league award or else opens the season's details. A claim goes
 * through the server, and its success updates both the stored slot and the tile. The back button
 * and the back key lead to the main hall by the same action.
 */
#include "arena/lobby/GameArenaScene.h"

#include <algorithm>

#include "arena/season/ArenaAwardsLayer.h"
#include "arena/season/ArenaSlotDetailLayer.h"
#include "core/model/DataManager.h"
#include "engine/base/Log.h"
#include "hall/loading/LoadingScene.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kTileSize{CardRow::kCardWidth, 467};
constexpr float kTilesBelowCenter = 30;
constexpr float kCornerMargin = 30;

} // namespace

bool GameArenaScene::init() {
    _furnish("CoinFall.plist");
    _profileLayer->addBackBtn();
    onClick(*_profileLayer->getBackBtn(), _backAction);
    const Size pedestal = _corner->pedestalSize();
    _corner->setX(kCornerMargin + pedestal.width / 2);
    _row->setBand(0, _profileLayer->bottom() - pedestal.height);
    _refreshData();
    return true;
}

bool GameArenaScene::onTouchBegan(const Touch& touch) {
    // A touch on the ring is just logged here; it still goes on to the lobby like any other.
    if (_corner->ring()->contains(touch.location)) {
        debugLog("touch on fb btn");
    }
    return LobbyLayer::onTouchBegan(touch);
}

void GameArenaScene::onKeyReleased(Key key) {
    if (key == Key::Back) {
        _backAction();
    }
}

void GameArenaScene::_refreshData() {
    for (const Slot* slot : DataManager::getInstance()->getArenaSlots()) {
        // Slots with other ids are skipped, so they get no tile.
        if (isArenaTable(slot->getSlotId())) {
            _addTile(*slot);
        }
    }
}

void GameArenaScene::_addTile(const Slot& slot) {
    ArenaSlotIconLayer* tile = ArenaSlotIconLayer::create(slot.getSlotId());
    // The order matters: dressOn() lays its areas out by the tile's size, and makes the card and
    // label that the status and the price need.
    tile->setSize(kTileSize);
    tile->dressOn();
    tile->setUnlockLevel(slot.getUnlockLevel());
    tile->setStatus(statusOf(slot));
    tile->setEntryPrice(slot.getEntryPrice());
    if (slot.getLastLeagueAwardId() > 0) {
        tile->showAward();
    }
    // The tile is centred and then lowered by 30: in a scene 640 high, (640 - 467) / 2 - 30 =
    // 56.5.
    _row->addCard(tile, (height() - kTileSize.height) / 2 - kTilesBelowCenter, tile->getForegroundLayer());
    _row->addTapArea(tile->getBackgroundUpLayer(), [this, tile] { _enterTable(*tile); });
    _row->addTapArea(tile->getBackgroundBottomLayer(), [this, tile] { _openSeason(*tile); });
}

void GameArenaScene::_enterTable(const ArenaSlotIconLayer& tile) {
    // The lock is checked before the price, so a locked table explains itself even to a player
    // without the chips. A price equal to the chips is enough to enter: 500 with 500 passes.
    if (tile.getStatus() == SlotStatus::Locked) {
        tile.explainLock(*this);
    } else if (tile.getEntryPrice() > currentAccount().getChip()) {
        showToast(*this, "Oops~ No enough chips!");
    } else {
        leaveFor(SceneId::Hall, tile.getId()); // The origin only tells a fresh start from any other.
    }
}

void GameArenaScene::_openSeason(ArenaSlotIconLayer& tile) {
    if (tile.hasAward()) {
        _claimAward(tile);
    } else {
        add(ArenaSlotDetailLayer::createWithId(tile.getId()), kDialogZ);
    }
}

void GameArenaScene::_claimAward(ArenaSlotIconLayer& tile) {
    // The two boxes differ in how they close: the one for errors cannot be dismissed by a touch,
    // while the one for refusals also goes when the player touches outside it. Neither offers a
    // retry.
    const auto notice = [](Dismiss dismiss) {
        return ErrorBox{.offersRetry = false, .otherButton = BoxButton{"OK"}, .dismiss = dismiss};
    };
    // The success handler holds the tile by reference, so the tile must still be there when the
    // reply comes.
    _api.send({
        .endpoint = "user/acceptLastLeagueAward",
        .body = tokenForm({{"machineId", toNumber(tile.getId())}}),
        .onSend = [this] { _loadingToast.show(*this); },
        .onReply = [this](const ApiReply&) { _loadingToast.fadeOut(); },
        .onSuccess = [this, &tile](const Json& detail) { _takeAward(tile, detail); },
        .errorBox = notice(Dismiss::Never),
        .refusalBox = notice(Dismiss::ByTouchOutside),
    });
}

void GameArenaScene::_takeAward(ArenaSlotIconLayer& tile, const Json& detail) {
    add(ArenaAwardsLayer::createWithInfo(detail["ranking"].asInt(), detail["chip"].asInt(), detail["coin"].asInt()),
        kDialogZ);
    // The list is kept in a variable because the search returns an iterator into it.
    const RefList<Slot> slots = DataManager::getInstance()->getArenaSlots();
    // Clearing the id in the stored slot keeps the award from showing again when the tiles are
    // next built. A slot that is no longer listed is passed over.
    if (const auto slot = std::ranges::find(slots, tile.getId(), &Slot::getSlotId); slot != slots.end()) {
        (*slot)->setLastLeagueAwardId(0);
    }
    // From now on, a tap on the lower area opens the season's details instead of sending another
    // claim.
    tile.hideAward();
}

void GameArenaScene::_backAction() {
    leaveFor(SceneId::ArenaHall, SceneId::Hall);
}

} // namespace lumora
