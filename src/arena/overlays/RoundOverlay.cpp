/*
 * Runs the life of an overlay as a chain: entering starts the opening action, whose finish waits
 * and calls _close(), whose action ends in the callback and the removal. Subclasses supply only
 * the two animations in between.
 */
#include "arena/overlays/RoundOverlay.h"

#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

RoundOverlay::RoundOverlay(Seconds stay) : _content(add(make<Node>(), size().center())), _stay(stay) {}

void RoundOverlay::onEnter() {
    // It enters again when a scene that was pushed over the table is popped.
    if (!std::exchange(_hasOpened, true)) {
        _playOpenAction();
    }
}

Action RoundOverlay::_openActionFinish() {
    return sequence(delay(_stay), call([this] { _close(); }));
}

Action RoundOverlay::_closeActionFinish() {
    return call([this] {
        if (_closeCallback) {
            _closeCallback();
        }
        remove();
    });
}

// The timer and a tap can both get here. The first one wins, so the closing and its callback run
// once.
void RoundOverlay::_close() {
    if (!std::exchange(_isClosing, true)) {
        _playCloseAction();
    }
}

Node* RoundOverlay::_addPicture(std::string_view file, Vec2 position, int z) {
    return _content->add(Sprite::fromFile(file), position, z);
}

} // namespace lumora
