/*
 * Builds an arena machine's tile from two areas, each a layer of its own, so that the row can give
 * them separate taps. dressOn() makes the lower area first, because its height is where the upper
 * one begins, and then hangs the price card, the foreground and the title on it. Status, price and
 * award can be set only afterwards, since they change nodes that dressOn() creates. Whether an
 * award waits is not stored apart: it is read from the visibility of its badge.
 */
#include "arena/lobby/ArenaSlotIconLayer.h"

#include <fmt/core.h>

#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/base/Log.h"
#include "engine/nodes/ClipNode.h"
#include "hall/lobby/CardRow.h"

namespace lumora {

using namespace engine;

namespace {

constexpr const char* kPlainShine = "pvp-01.png";
constexpr const char* kAwardShine = "pvp-hightlight-02.png";
constexpr Vec2 kTopLeft{0, 1};

/// Where the centre of something lies that covers the face of the season area.
Vec2 onTheFace(const Node& area, const Node& cover) {
    // The cover's top edge meets the area's: a cover 100 high in an area 300 high gets its centre
    // at 250.
    return {area.width() / 2 - 1, area.height() - cover.height() / 2};
}

} // namespace

bool ArenaSlotIconLayer::init() {
    debugLog("width=%f - height=%f", width(), height());
    return MachineTile::init();
}

void ArenaSlotIconLayer::dressOn() {
    const TileArt& art = *findTileArt(getId());
    _addSeasonArea(fmt::format("pvp-bg-{:02}.png", art.number));
    addCardShadow(*_backgroundLayer, "pvp-shadow.png");

    Node* backdrop = Sprite::fromFile(art.picture("bg"));
    // The upper area takes the height that is left: a tile of 467 over a lower area of 150 leaves
    // 317. Its z of 1 puts it in front of the lower area.
    _upperArea = _addArea(Rect::between({0, _lowerArea->height()}, {backdrop->width(), height()}), anchors::kBottom, 1);
    _upperArea->add(backdrop, {width() / 2, _upperArea->height() - backdrop->height() / 2});
    _addPriceCard(backdrop->bottom() - 2);
    // The backdrop's edge is measured within the upper area; adding the area's own y makes it a
    // height within the tile.
    setForeground(art, _upperArea->y() + backdrop->bottom());
    setTitle(art);
}

void ArenaSlotIconLayer::setStatus(SlotStatus status) {
    _showStatus(status, status == SlotStatus::Open ? "join.png" : "lock.png",
                {_priceCard->width() - 35, _upperArea->y() + _priceCard->y() + 10});
}

void ArenaSlotIconLayer::setEntryPrice(int price) {
    // The number is kept beside the label's text because the scene compares it with the player's
    // chips.
    _entryPrice = price;
    _priceLabel->setText(CommonHelper::formatCurrency(price));
}

Node* ArenaSlotIconLayer::_addArea(Rect area, Vec2 pivot, int z) {
    Node* layer = _backgroundLayer->add(make<Layer>(), area.origin, z);
    layer->setSize(area.size);
    layer->setAnchor(pivot);
    return layer;
}

void ArenaSlotIconLayer::_addSeasonArea(std::string_view picture) {
    Node* ground = Sprite::fromFile(picture);
    _lowerArea = _addArea({{(width() - ground->width()) / 2, 0}, ground->size()}, anchors::kTop, 0);
    _lowerArea->add(ground, ground->size().center());
    _awardBadge = _lowerArea->add(Sprite::fromFile("awards.png"));
    _awardBadge->setPosition(onTheFace(*_lowerArea, *_awardBadge));
    _addRankBadge();
    _addShine();
    // This sets the badges and the shine, so they must exist by now.
    hideAward();
}

void ArenaSlotIconLayer::_addRankBadge() {
    _rankBadge = _lowerArea->add(make<Node>());
    Node* medallion = _rankBadge->add(Sprite::fromFile("pvp-03.png"));
    medallion->setPosition({medallion->width() / 2 + 30, _lowerArea->height() / 2 + 10});
    _rankBadge->add(Sprite::fromFile("pvp-02.png"), medallion->position());
    const float textLeft = medallion->right() + 10;
    // The two texts are anchored at their bottom and top edges, so RANK stands above the
    // medallion's middle and the placeholder hangs below it.
    _rankBadge->add(makeText("RANK", 24, colors::kPurple, anchors::kBottomLeft), {textLeft, medallion->y() - 3});
    _rankBadge->add(makeText("????", 24, colors::kOrange, kTopLeft), {textLeft, medallion->y() + 3});
}

void ArenaSlotIconLayer::_addShine() {
    Node* stencil = Sprite::fromFile("pvp-bg-up.png");
    Node* window = _lowerArea->add(make<ClipNode>(stencil), onTheFace(*_lowerArea, *stencil));
    _shine = window->add(Sprite::fromFile(kPlainShine));
    // Half of both widths puts the shine just out of sight: with an area of 300 and a shine of
    // 100, it starts at -200 and its right edge lies at -150.
    const Vec2 start{-(_lowerArea->width() + _shine->width()) / 2, 0};
    _shine->setPosition(start);
    // One round takes nine seconds: a wait of three, a sweep of one, a jump back while the shine
    // is hidden, and a wait of five.
    _shine->run(forever(sequence(delay(3s), moveTo(1s, -start), moveTo(0s, start), delay(5s))));
}

void ArenaSlotIconLayer::_addPriceCard(float top) {
    constexpr float kTextLeft = 25;
    constexpr float kPriceWidth = 130;
    _priceCard = _upperArea->add(Sprite::fromFile("card-down.png"));
    // `top` is the card's upper edge, and the position is its centre, hence the half height.
    _priceCard->setPosition({width() / 2, top - _priceCard->height() / 2});
    const float middle = _priceCard->height() / 2;
    _priceCard->add(makeText("ENTRY PRICE", 23, colors::kPurple, anchors::kBottomLeft), {kTextLeft, middle + 10});
    Node* chip = _priceCard->add(Sprite::fromFile("silver-mid.png"));
    chip->setPosition({kTextLeft + chip->width() / 2, middle + 15 - chip->height() / 2});
    _priceLabel = _priceCard->add(makeText("", 24, colors::kOrange, anchors::kLeft), {chip->right(), chip->y()});
    _priceLabel->setMaxWidth(kPriceWidth);
}

void ArenaSlotIconLayer::_setAwardShown(bool isShown) {
    // The two badges take turns, so exactly one of them is visible, and the shine's picture goes
    // with it.
    _awardBadge->setVisible(isShown);
    _rankBadge->setVisible(!isShown);
    _shine->setPicture(isShown ? kAwardShine : kPlainShine);
}

} // namespace lumora
