#include "hall/lobby/GameHallSceneEx.h"

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"
#include "engine/io/Files.h"
#include "hall/award/DailyBonusDialogLayer.h"
#include "hall/loading/LoadingScene.h"
#include "hall/lobby/OfferOpening.h"
#include "hall/lobby/SlotActivityLayer.h"
#include "hall/lobby/SlotIconLayer.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kCardSize{CardRow::kCardWidth, 401};

} // namespace

bool GameHallSceneEx::init() {
    _furnish("ChipFall.plist");
    _bottomBar = add(BottomBar::create(*this, *_profileLayer), 1);
    _corner->setX(_bottomBar->touchArea().origin.x / 2);
    _row->setBand(_bottomBar->touchArea().end().y, _profileLayer->bottom());
    _refreshData();
    return true;
}

void GameHallSceneEx::_refreshData() {
    if (!DataManager::getInstance()->getActivities().empty()) {
        _addBanners();
    }
    for (const Slot* slot : DataManager::getInstance()->getSlots()) {
        if (!isArenaTable(slot->getSlotId()) && findTileArt(slot->getSlotId())) {
            _addTile(*slot);
        }
    }
}

void GameHallSceneEx::_addBanners() {
    SlotActivityLayer* banners = SlotActivityLayer::create();
    banners->setBaseProfileLayer(_profileLayer);
    banners->setSize(kCardSize);
    banners->addContentPanel();
    banners->dressOn();
    _row->addCard(banners, (height() - kCardSize.height) / 2);
}

void GameHallSceneEx::_addTile(const Slot& slot) {
    SlotIconLayer* tile = SlotIconLayer::create(slot.getSlotId());
    tile->setSize(kCardSize);
    tile->dressOn();
    tile->setUnlockLevel(slot.getUnlockLevel());
    tile->setStatus(statusOf(slot));
    _row->addCard(tile, (height() - kCardSize.height) / 2, tile->getForegroundLayer());
    _row->addTapArea(tile, [this, tile] {
        if (tile->getStatus() == SlotStatus::Locked) {
            tile->explainLock(*this);
        } else {
            leaveFor(SceneId::Hall, tile->getId());
        }
    });
}

void GameHallSceneEx::onEnter() {
    if (DataManager::getInstance()->getIsReboot()) {
        removeFile(CommonHelper::getAvatarFilePath()); // Each start and each login fetches the picture afresh.
    }
    LobbyLayer::onEnter();
    _greet();
}

/// With the login award while it waits, and then with the offer.
void GameHallSceneEx::_greet() {
    if (currentAccount().getDailyBonusIsReceive() != 0) {
        openOfferIfDue(*this, *_profileLayer);
        return;
    }
    DailyBonusDialogLayer* award = DailyBonusDialogLayer::create();
    award->setBaseProfileLayer(_profileLayer);
    award->onClose([this] {
        _profileLayer->refreshChip();
        openOfferIfDue(*this, *_profileLayer);
    });
    add(award, kDialogZ);
}

bool GameHallSceneEx::onTouchBegan(const Touch& touch) {
    if (_bottomBar->claims(touch.location)) {
        _isRowTouch = false;
        return true;
    }
    return LobbyLayer::onTouchBegan(touch);
}

void GameHallSceneEx::onTouchEnded(const Touch& touch) {
    LobbyLayer::onTouchEnded(touch);
    if (!_isRowTouch && !_row->covers(touch.location)) {
        _bottomBar->tap(touch.location);
    }
}

void GameHallSceneEx::onKeyReleased(Key key) {
    if (key == Key::Back) {
        _exitQuestion.toggle(*this);
    }
}

} // namespace lumora
