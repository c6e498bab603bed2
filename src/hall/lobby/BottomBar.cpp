/*
 * Lays out the chip bonus with a wing on either side and turns touches into their actions.
 * claims() and tap() both ask _areaAt(), so they agree on what belongs to the bar. The wings are
 * only drawn: the bonus's picture defines the whole touchable area.
 */
#include "hall/lobby/BottomBar.h"

#include "engine/base/Log.h"
#include "hall/loading/LoadingScene.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {

using namespace engine;

/// One of the two buttons that reach out from behind the bonus's plaque.
struct BottomBar::Wing {
    float side; ///< -1 for left, 1 for right.
    const char* picture;
    Rect middle;
    const char* caption;
    float fontSize;
};

bool BottomBar::init() {
    // The bonus has to come first, since the wings take their position from it.
    _bonus = add(make<ChipBonus>(_hall, _topBar));
    _bonus->setPosition({_hall.width() / 2 + 32, _bonus->height() / 2});
    _addWing({-1, "button-left.png", {28, 0, 1, 67}, "TOURNAMENT", 32});
    _addWing({1, "button-right.png", {0, 0, 1, 67}, "STORE", 34});
    return true;
}

void BottomBar::_addWing(const Wing& wing) {
    constexpr Size kSize{422, 67};
    // Each wing begins at the bonus's centre and reaches outwards. With the bonus at 600, the left
    // one is centred at 389 and the right one at 811.
    const Vec2 position(_bonus->x() + wing.side * kSize.width / 2, kSize.height / 2);
    add(NineSlice::create(wing.picture, wing.middle, kSize), position, -1);
    add(makeText(wing.caption, wing.fontSize, colors::kPurple), position + Vec2(wing.side * 55, 0));
}

BottomBar::Area BottomBar::_areaAt(Vec2 scenePoint) const {
    // The plaque lies within the picture, so it must be tested before the picture as a whole.
    if (_bonus->isOnPlaque(scenePoint)) {
        return Area::Bonus;
    }
    if (!_bonus->contains(scenePoint)) {
        return Area::None;
    }
    return toLocal(scenePoint).x < _bonus->x() ? Area::Tournament : Area::Store;
}

bool BottomBar::claims(Vec2 scenePoint) const {
    switch (_areaAt(scenePoint)) {
    case Area::Bonus: debugLog("touch on bottom middle"); return true;
    case Area::Tournament: debugLog("touch on bottom left middle"); return true;
    case Area::Store: debugLog("touch on bottom right middle"); return true;
    case Area::None: break;
    }
    return false;
}

void BottomBar::tap(Vec2 scenePoint) {
    // The area is worked out afresh, so a touch that slid from one button to another acts on the
    // one where it ended.
    const Area area = _areaAt(scenePoint);
    if (area != Area::None) {
        playButtonTap();
    }
    switch (area) {
    case Area::Bonus: _bonus->collectBonus(); break;
    case Area::Tournament: leaveFor(SceneId::Hall, SceneId::ArenaHall); break;
    case Area::Store: openStore(_hall, StoreTab::Coin, [this] { _topBar.refresh(); }); break;
    case Area::None: break;
    }
}

} // namespace lumora
