#include "hall/lobby/SlotActivityLayer.h"

#include <algorithm>

#include "core/model/DataManager.h"
#include "core/net/PictureDownload.h"
#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "hall/loading/LoadingScene.h"
#include "hall/lobby/CardRow.h"
#include "hall/lobby/OfferOpening.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

enum class ActivityType : int { Offer = 1, OtherOffer = 2, Store = 3, Machine = 4 };

constexpr Seconds kFlipInterval = 6s;
constexpr float kDotSpacing = 24;
constexpr float kDotY = 20;

} // namespace

void SlotActivityLayer::addContentPanel() {
    HttpSubject::getInstance()->AddHttpObserver(this);
    _pageView = add(make<PageView>());
    _pageView->setSize(size());
    _pageView->onPageTurned([this] { _pageViewEvent(); });
    addCardShadow(*this);
}

void SlotActivityLayer::dressOn() {
    const RefList<Activity> activities = DataManager::getInstance()->getActivities();
    Vec2 dotPosition((width() - static_cast<float>(activities.size() - 1) * kDotSpacing) / 2, kDotY);
    for (const Activity* activity : activities) {
        _addPage(*activity, dotPosition);
        dotPosition.x += kDotSpacing;
    }
    _pageViewEvent();
}

void SlotActivityLayer::_addPage(const Activity& activity, Vec2 dotPosition) {
    auto* page = make<Widget>();
    const Vec2 center = size().center();
    _pages.push_back({
        .picture = page->add(Sprite::fromFile("card-3-mini.png"), center),
        .spinner = page->add(makeSpinner(), center),
        .dot = add(make<Sprite>(), dotPosition),
        .download =
            HttpManager::create()->get(activity.getImage(), "_fetchActivityImage-" + std::to_string(_pages.size())),
    });
    const auto follow = [this, type = activity.getType(), data = activity.getData()] { _follow(type, data); };
    page->add(makeButton("blank.png", follow), center)->setNineSlice({1, 1, 1, 1}, size());
    _pageView->addPage(page);
}

void SlotActivityLayer::_follow(int type, const std::string& data) {
    BaseProfileLayer* bar = _baseProfileLayer;
    switch (ActivityType{type}) {
    case ActivityType::Offer:
    case ActivityType::OtherOffer: openOfferIfDue(rootLayer(), *bar); break;
    case ActivityType::Store:
        openStore(rootLayer(), data == "1" ? StoreTab::Coin : StoreTab::Chip, [bar] { bar->refresh(); });
        break;
    case ActivityType::Machine:
        if (const auto pieces = CommonHelper::split(data, "-", true); !pieces.empty()) {
            leaveFor(SceneId::Hall, SceneId{CommonHelper::parseInt(pieces.front()).value_or(0)});
        }
        break;
    }
}

void SlotActivityLayer::_pageViewEvent() {
    every("autoFlip", kFlipInterval, [this] { _autoFlip(); });
    for (int index = 0; index < std::ssize(_pages); ++index) {
        _pages[index].dot->setPicture(index == _pageView->currentPage() ? "dot-selected.png" : "dot.png");
    }
}

void SlotActivityLayer::_autoFlip() {
    const int next = _pageView->currentPage() + 1;
    _pageView->scrollToPage(next < _pageView->pageCount() ? next : 0);
}

void SlotActivityLayer::OnNotify(const std::string& /*tag*/, const HttpResponse& response) {
    const auto page = std::ranges::find(_pages, response.request.id, &Page::download);
    if (page == _pages.end()) {
        return;
    }
    if (auto picture = readPicture(response)) {
        Texture* texture = Texture::fromImage(std::move(*picture));
        page->picture->setSpriteFrame({.texture = texture, .source{{}, texture->size()}});
        page->spinner->setVisible(false);
        page->spinner->stopActions();
    }
}

} // namespace lumora
