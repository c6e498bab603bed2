#include "hall/loading/TitleScreen.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

void addTitleArt(Node& layer) {
    const Size screen = visibleSize();
    layer.add(Sprite::fromFile("loading-bg.png"), screen.center());
    layer.add(Sprite::fromFile("loading-01.png"), {screen.width / 2, screen.height * 5 / 8});
}

Vec2 belowTitleArt() {
    return {visibleSize().width / 2, visibleSize().height / 5};
}

} // namespace lumora
