#include "hall/lobby/LobbyLayer.h"

#include "core/platform/AudioManager.h"
#include "core/ui/TouchMaskLayer.h"
#include "engine/base/Log.h"
#include "engine/nodes/Particles.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

void LobbyLayer::_furnish(std::string_view showerFile) {
    constexpr int kSparkleZ = 100;
    debugLog("width is %f, height is %f", width(), height());
    add(Sprite::fromFile("background.png"), size().center());
    _profileLayer = add(BaseProfileLayer::create(), 1);
    _profileLayer->initLayer(false);
    add(Particles::fromFile(showerFile), {width() / 2, height()});
    _row = add(CardRow::create());
    _corner = add(FacebookCorner::create());
    _row->exclude(_corner->ring());
    add(TouchMaskLayer::create(), kSparkleZ);
    setTouchMode(TouchMode::Swallow);
}

void LobbyLayer::onEnter() {
    AudioManager::getInstance()->playBackgroundMusic("bgm-gamehall.mp3", true);
    _profileLayer->refresh();
    _corner->refresh();
}

void LobbyLayer::onExit() {
    stopSceneSounds();
}

bool LobbyLayer::onTouchBegan(const Touch& touch) {
    _row->press(touch);
    _isRowTouch = _row->covers(touch.location);
    return _corner->ring()->contains(touch.location) || _isRowTouch;
}

void LobbyLayer::onTouchMoved(const Touch& touch) {
    _row->drag(touch);
}

void LobbyLayer::onTouchCanceled(const Touch& touch) {
    _row->letGo(touch);
}

void LobbyLayer::onTouchEnded(const Touch& touch) {
    _row->release(touch);
    if (!_isRowTouch) {
        _corner->tap(touch.location);
    }
}

} // namespace lumora
