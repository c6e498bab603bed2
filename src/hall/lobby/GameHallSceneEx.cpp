#include "hall/lobby/GameHallSceneEx.h"

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "hall/award/DailyBonusDialogLayer.h"
#include "hall/loading/LoadingScene.h"
#include "hall/lobby/OfferOpening.h"
#include "hall/lobby/SlotActivityLayer.h"
#include "hall/lobby/SlotIconLayer.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Size kCardSize{CardRow::kCardWidth, 401};
constexpr Size kBottomButtonSize{422, 67};
constexpr int kBottomButtonZ = 1;
constexpr int kBonusZ = 2;

} // namespace

bool GameHallSceneEx::init() {
    _furnish("ChipFall.plist");
    _bonus = add(make<ChipBonus>(*_profileLayer), kBonusZ);
    _bonus->setPosition({width() / 2 + 32, _bonus->height() / 2});
    _addBottomButtons();
    _corner->setX(_bonus->left() / 2);
    _row->setBand(_bonus->height(), _profileLayer->bottom());
    _refreshData();
    return true;
}

void GameHallSceneEx::_addBottomButtons() {
    const auto addButton = [this](float side, const char* picture, Rect middle, const char* caption, float fontSize) {
        const Vec2 position(_bonus->x() + side * kBottomButtonSize.width / 2, kBottomButtonSize.height / 2);
        add(NineSlice::create(picture, middle, kBottomButtonSize), position, kBottomButtonZ);
        add(makeText(caption, fontSize, colors::kPurple), position + Vec2(side * 55, 0), kBonusZ);
    };
    addButton(-1, "button-left.png", {28, 0, 1, 67}, "TOURNAMENT", 32);
    addButton(1, "button-right.png", {0, 0, 1, 67}, "STORE", 34);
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

GameHallSceneEx::BottomArea GameHallSceneEx::_bottomAreaAt(Vec2 scenePoint) const {
    if (_bonus->isOnPlaque(scenePoint)) {
        return BottomArea::Bonus;
    }
    if (!_bonus->contains(scenePoint)) {
        return BottomArea::None;
    }
    return toLocal(scenePoint).x < _bonus->x() ? BottomArea::Tournament : BottomArea::Store;
}

bool GameHallSceneEx::onTouchBegan(const Touch& touch) {
    switch (_bottomAreaAt(touch.location)) {
    case BottomArea::Bonus: debugLog("touch on bottom middle"); return true;
    case BottomArea::Tournament: debugLog("touch on bottom left middle"); return true;
    case BottomArea::Store: debugLog("touch on bottom right middle"); return true;
    case BottomArea::None: break;
    }
    return LobbyLayer::onTouchBegan(touch);
}

void GameHallSceneEx::onTouchEnded(const Touch& touch) {
    LobbyLayer::onTouchEnded(touch);
    const BottomArea area = _bottomAreaAt(touch.location);
    if (area == BottomArea::None || _row->covers(touch.location)) {
        return;
    }
    playButtonTap();
    if (area == BottomArea::Bonus) {
        _bonus->collect();
    } else if (area == BottomArea::Tournament) {
        leaveFor(SceneId::Hall, SceneId::ArenaHall);
    } else {
        openStore(*this, StoreTab::Coin, [this] { _profileLayer->refresh(); });
    }
}

void GameHallSceneEx::onKeyReleased(Key key) {
    if (key == Key::Back) {
        _exitQuestion.toggle(*this);
    }
}

} // namespace lumora
