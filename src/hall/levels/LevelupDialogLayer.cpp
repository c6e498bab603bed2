/*
 * Fills the shared card with a halo turning behind it, the rise's prizes and one of two title and
 * message pairs, once LevelCard::init() has built the panel they are placed against.
 */
#include "hall/levels/LevelupDialogLayer.h"

#include "core/platform/AudioManager.h"
#include "core/ui/Kit.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

bool LevelupDialogLayer::init() {
    LevelCard::init();
    _content->add(Sprite::fromFile("levelup-halo.png"), -1)->run(keepTurning(20s));
    _addPrizes(_rise, 15);
    if (_rise.unlocksMachine()) {
        _addTitle("LEVEL UP", 20);
        _addMessage("You've unlocked:", 32, 55);
    } else {
        _addTitle("LEVEL UP", 0);
        _addMessage("Congratulations!", 35, 75);
    }
    playSound("sound-levelup.mp3");
    return true;
}

} // namespace lumora
