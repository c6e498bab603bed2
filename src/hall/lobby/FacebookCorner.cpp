#include "hall/lobby/FacebookCorner.h"

#include "core/model/DataManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "hall/login/FacebookQuestion.h"
#include "hall/profile/AccountDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

Node* standOn(Node& corner, Node* part, float x) {
    return corner.add(part, {x, part->height() / 2});
}

void askAboutFacebook() {
    showMessageBox(*director().runningScene(), facebookQuestion());
}

} // namespace

bool FacebookCorner::init() {
    _pedestal = standOn(*this, Sprite::fromFile("FB-BG.png"), 0);
    _ring = standOn(*this, Sprite::fromFile("ring.png"), -4);
    _avatar = add(AvatarView::create(AvatarView::kRound), _ring->position());
    _button = standOn(*this, makeButton("FB.png", askAboutFacebook), -1);
    return true;
}

void FacebookCorner::refresh() {
    const bool isFacebook = currentAccount().isFacebook();
    _ring->setVisible(isFacebook);
    _avatar->setVisible(isFacebook);
    _button->setVisible(!isFacebook);
    _avatar->fetchOwn();
}

void FacebookCorner::tap(Vec2 scenePoint) const {
    if (_ring->contains(scenePoint) && currentAccount().isFacebook()) {
        rootLayer().add(AccountDialogLayer::create(), kDialogZ);
    }
}

} // namespace lumora
