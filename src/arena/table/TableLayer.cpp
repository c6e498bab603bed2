/*
 * Builds the table from the middle outwards: picture, clipped machine, cards, result badges. The
 * stencil's size defines the window, and both the cards and the badges are placed from that
 * rectangle. The accessors for the machine and the badges dereference pointers that are null until
 * init() has run.
 */
#include "arena/table/TableLayer.h"

#include "engine/base/Log.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"
#include "slot/MachineSetup.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kTableHeightShare = 27.0f / 64;

// By place: counter-clockwise from the console.
constexpr std::array kDirections{SeatDirection::Right, SeatDirection::TopRight, SeatDirection::TopLeft,
                                 SeatDirection::Left};

/// In the middle of the room that the window leaves on that side.
Vec2 centreOfCard(SeatDirection direction, Size card, Rect window, Size screen) {
    const Vec2 middle = window.origin + window.size.center();
    const float above = (window.end().y + screen.height) / 2;
    // The side cards sit a quarter of their height above the window's middle.
    const float beside = middle.y + card.height / 4;
    switch (direction) {
    // With a window from x 200 to 1000, the middle is 600 and the upper cards are centred at 400
    // and 800.
    case SeatDirection::TopLeft: return {middle.x - window.size.width / 4, above};
    case SeatDirection::TopRight: return {middle.x + window.size.width / 4, above};
    case SeatDirection::Left: return {window.origin.x / 2, beside};
    case SeatDirection::Right: break;
    }
    return {(window.end().x + screen.width) / 2, beside};
}

} // namespace

bool TableLayer::init() {
    const Vec2 middle(width() / 2, height() * kTableHeightShare);
    add(Sprite::fromFile("arena-table.png"), middle);

    Sprite* stencil = Sprite::fromFile("table-black1.png");
    debugLog("clipper - %f - %f - %f - %f", stencil->x(), stencil->y(), stencil->width(), stencil->height());
    _machine = buildMachine(_row);
    // Moving the machine back by half its size puts its centre on the clip node's origin, and so
    // in the middle of the window.
    add(make<ClipNode>(stencil), middle)->add(_machine, -_machine->size().center());

    const Rect window(middle - stencil->size().center(), stencil->size());
    _addCards(window);
    _badges = add(make<ResultBadges>(window));
    return true;
}

void TableLayer::_addCards(Rect window) {
    for (std::size_t next = 0; const SeatDirection direction : kDirections) {
        ArenaSlotCompanionLayer* card = ArenaSlotCompanionLayer::create();
        card->initLayer(direction);
        // The slot filled first belongs to place 1, so the order of kDirections decides which seat
        // each card stands for.
        _cards[next++] = add(card, centreOfCard(direction, card->size(), window, size()) - card->size().center());
    }
}

} // namespace lumora
