#include "hall/lobby/MachineTile.h"

#include "core/ui/Toasts.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kForegroundZ = 1;
constexpr int kStatusZ = 2;

float alignedX(SlotIconAlignmentType alignment, float figureWidth, float tileWidth) {
    switch (alignment) {
    case SlotIconAlignmentType::LeftEdge: return figureWidth / 2;
    case SlotIconAlignmentType::RightEdge: return tileWidth - figureWidth / 2;
    case SlotIconAlignmentType::Centered: break;
    }
    return tileWidth / 2;
}

} // namespace

bool MachineTile::init() {
    _backgroundLayer = add(make<Node>());
    _foregroundLayer = add(make<Node>(), kForegroundZ);
    return true;
}

void MachineTile::explainLock(Node& host) const {
    showToast(host, isComingSoon(_id) ? "New slot game will be\navailable very soon!"
                                      : "This slot will be unlocked\non Lv." + std::to_string(_unlockLevel));
}

void MachineTile::setForeground(const TileArt& art, float backdropBottom) {
    Node* figure = Sprite::fromFile(art.picture("fg"));
    _foregroundLayer->add(figure,
                          {alignedX(art.alignment, figure->width(), width()) + art.factor * width() + art.offset,
                           backdropBottom + figure->height() / 2 + 1});
}

void MachineTile::setTitle(const TileArt& art) {
    constexpr float kRiseAboveTile = 0.05f;
    if (art.hasTitle) {
        Node* title = Sprite::fromFile(art.picture("title"));
        _foregroundLayer->add(title, {width() / 2, height() * (1 + kRiseAboveTile) - title->height() / 2});
    }
}

void MachineTile::_showStatus(SlotStatus status, std::string_view badgeFile, Vec2 position) {
    _status = status;
    if (!_statusBadge) {
        _statusBadge = add(make<Sprite>(), position, kStatusZ);
    }
    _statusBadge->setPicture(badgeFile);
}

} // namespace lumora
