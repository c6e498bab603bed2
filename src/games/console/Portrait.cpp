/*
 * Builds the avatar, ring and name plate, and reads the account's name again once the profile
 * dialog closes.
 */
#include "games/console/Portrait.h"

#include "core/model/DataManager.h"
#include "core/ui/Kit.h"
#include "hall/profile/AccountDialogLayer.h"

namespace lumora {

using namespace engine;

bool Portrait::init() {
    setCascadesOpacity(true);
    _ring = add(standing("ring.png", {3, 20}));
    _avatar = add(AvatarView::create(AvatarView::kSeated), _ring->position());
    const Node* plate = add(standing("my-head-title.png", {0, -7}));
    _nameLabel = add(makeText(currentAccount().getName(), 22), {plate->x(), plate->y() + 5});
    // Leaves 6 free on either side of the centred name.
    _nameLabel->setMaxWidth(plate->width() - 12);
    return true;
}

void Portrait::openProfile() {
    rootLayer().add(AccountDialogLayer::create(), kDialogZ)->onClose([this] {
        _nameLabel->setText(currentAccount().getName());
    });
}

Sprite* standing(std::string_view picture, Vec2 corner) {
    Sprite* sprite = Sprite::fromFile(picture);
    // A sprite is placed by its centre: one of 100 by 80 with its corner at (3, 20) goes to (53,
    // 60).
    sprite->setPosition(corner + sprite->size().center());
    return sprite;
}

} // namespace lumora
