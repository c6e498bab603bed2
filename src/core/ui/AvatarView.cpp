#include "core/ui/AvatarView.h"

#include <algorithm>

#include "core/model/DataManager.h"
#include "core/net/PictureDownload.h"
#include "core/platform/CommonHelper.h"
#include "engine/io/Files.h"
#include "engine/nodes/ClipNode.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

bool AvatarView::init() {
    _holder = add(_style.isRound ? make<ClipNode>(Sprite::fromFile("head-size.png")) : make<Node>());
    _holder->setCascadesOpacity(true);
    setCascadesOpacity(true);
    reset();
    return true;
}

void AvatarView::fetchOwn(const std::string& tag) {
    const std::string url = currentAccount().getAvatar();
    if (url.empty()) {
        return; // The file would be another account's.
    }
    if (auto cached = Image::decode(readFile(CommonHelper::getAvatarFilePath()).value_or(""))) {
        _show(std::move(*cached));
        return;
    }
    fetch(url, tag);
    _isOwn = true;
}

void AvatarView::fetch(const std::string& url, const std::string& tag) {
    _isOwn = false;
    _download = 0;
    if (url.empty()) {
        return;
    }
    HttpSubject::getInstance()->DelHttpObserver(this); // Once is enough, however often it asks.
    HttpSubject::getInstance()->AddHttpObserver(this);
    _download = HttpManager::create()->get(url, tag);
}

void AvatarView::reset() {
    _download = 0;
    _holder->removeChildren();
    if (!_style.placeholder.empty()) {
        _showFitted(Sprite::fromFile(_style.placeholder), _style.placeholderSide);
    }
}

void AvatarView::OnNotify(const std::string& /*tag*/, const HttpResponse& response) {
    if (response.request.id != _download) {
        return;
    }
    if (auto picture = readPicture(response)) {
        if (_isOwn) {
            writeFileAtomically(CommonHelper::getAvatarFilePath(), picture->encodePng(Image::Channels::Rgb));
        }
        _show(std::move(*picture));
    }
}

void AvatarView::_show(Image picture) {
    _holder->removeChildren();
    _showFitted(Sprite::fromTexture(Texture::fromImage(std::move(picture))), _style.pictureSide);
}

void AvatarView::_showFitted(Node* sprite, float side) {
    sprite->setScale(side / std::max(std::min(sprite->width(), sprite->height()), 1.0f));
    _holder->add(sprite);
}

} // namespace lumora
