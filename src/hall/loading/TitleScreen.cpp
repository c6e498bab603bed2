/*
 * Places the title pictures by fractions of the visible size, so that they keep their proportions
 * on any screen.
 */
#include "hall/loading/TitleScreen.h"

#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kBackdrop = "loading-bg.png";
constexpr const char* kLogo = "loading-01.png";

} // namespace

void decodeTitleArtAhead() {
    textureCache().decodeAhead(kBackdrop);
    textureCache().decodeAhead(kLogo);
}

void addTitleArt(Node& layer) {
    const Size screen = visibleSize();
    layer.add(Sprite::fromFile(kBackdrop), screen.center());
    // On a screen 640 high the logo is placed at 400, and belowTitleArt() gives 128.
    layer.add(Sprite::fromFile(kLogo), {screen.width / 2, screen.height * 5 / 8});
}

Vec2 belowTitleArt() {
    return {visibleSize().width / 2, visibleSize().height / 5};
}

} // namespace lumora
