#include "hall/lobby/SlotIconLayer.h"

#include "core/ui/Kit.h"
#include "hall/lobby/CardRow.h"

namespace lumora {

using namespace engine;

void SlotIconLayer::dressOn() {
    const TileArt& art = *findTileArt(getId());
    setForeground(art, setBackground(art.picture("bg")));
    setTitle(art);
}

float SlotIconLayer::setBackground(std::string_view file) {
    Node* backdrop = _backgroundLayer->add(Sprite::fromFile(file));
    backdrop->setPosition({width() / 2, height() - backdrop->height() / 2});
    _plate = _backgroundLayer->add(Sprite::fromFile("card-down.png"));
    _plate->setPosition({width() / 2, _plate->height() / 2});
    addCardShadow(*_backgroundLayer);

    constexpr float kTextLeft = 25;
    const float middle = _plate->height() / 2;
    _plate->add(makeText("GAME", 22, colors::kBlue, anchors::kBottomLeft), {kTextLeft, middle + 8});
    _statusLabel = _plate->add(makeText("", 26, colors::kPurple, {0, 1}), {kTextLeft, middle + 13});
    return backdrop->bottom();
}

void SlotIconLayer::setStatus(SlotStatus status) {
    const bool isOpen = status == SlotStatus::Open;
    _statusLabel->setText(isOpen ? "READY" : "LOCKED");
    _showStatus(status, isOpen ? "button-play.png" : "button-lock.png",
                {_plate->width() - 35, _plate->height() / 2 + 10});
}

} // namespace lumora
