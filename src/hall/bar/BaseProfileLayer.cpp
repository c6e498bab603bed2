/*
 * Builds the bar from right to left, placing parts against the left edge of the one before, and
 * writes the current account's figures into it. initLayer() has to run before any refresh, because
 * it creates the labels and the XP bar that the refreshes use. In the compact form it returns
 * early and those pointers stay null, which is why the refresh methods test _isCompact. Touches
 * are matched against three rectangles in the bar's own space, each paired with the function that
 * opens its dialog.
 */
#include "hall/bar/BaseProfileLayer.h"

#include <algorithm>

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "core/ui/PurchaseCheck.h"
#include "engine/nodes/Sprite.h"
#include "engine/scene/Director.h"
#include "hall/levels/NextLevelDialogLayerEx.h"
#include "hall/settings/SettingDialogLayer.h"
#include "hall/store/StoreDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kMiddle = BaseProfileLayer::kHeight / 2;
constexpr float kGap = 15;

/// The bar is built from its right end, each part against the one before.
template <class T>
T* addEndingAt(Node& bar, T* part, float right, int z) {
    // Parts are positioned by their centre: one 40 wide that must end at 600 goes to x 580.
    return bar.add(part, {right - part->width() / 2, kMiddle}, z);
}

Rect touchRect(Vec2 lowerLeft, float right) {
    return {lowerLeft, {right - lowerLeft.x, BaseProfileLayer::kHeight}};
}

Node* makeStrip(float width) {
    constexpr const char* kFile = "title-bar.png";
    const Size picture = textureCache().frame(kFile).source.size;
    // The stretched middle leaves out one column at each end, so a picture 20 wide stretches only
    // its inner 18.
    return NineSlice::create(kFile, {1, 0, picture.width - 2, picture.height}, {width, BaseProfileLayer::kHeight});
}

} // namespace

void BaseProfileLayer::initLayer(bool compact) {
    _isCompact = compact;
    setSize({visibleSize().width, kHeight});
    setY(visibleSize().height - kHeight);
    const auto openSettings = [compact] { rootLayer().add(SettingDialogLayer::create(compact), kDialogZ); };
    const Node* settings = addEndingAt(*this, makeButton("set.png", openSettings), width() - kGap, 1);
    // The compact bar gets no labels, touch areas, touch mode or purchase callback.
    if (compact) {
        return;
    }

    add(makeStrip(width()), size().center());
    const AmountBox chips = _addAmountBox("silver-big.png", settings->left() - kGap);
    const AmountBox coins = _addAmountBox("gold-big.png", chips.icon->left() - kGap);
    _chipsIcon = chips.icon;
    _chipsLabel = chips.label;
    _coinsLabel = coins.label;
    _experience = addEndingAt(*this, make<ExperienceBar>(), coins.icon->left() - kGap, 1);

    const auto storeOpener = [this](StoreTab tab) {
        return [this, tab] { openStore(rootLayer(), tab, [this] { refresh(); }); };
    };
    _areas = {{
        {touchRect(_experience->badgeCorner(), _experience->right()),
         [] { rootLayer().add(NextLevelDialogLayerEx::create(), kDialogZ); }},
        {coins.touchRect, storeOpener(StoreTab::Coin)},
        {chips.touchRect, storeOpener(StoreTab::Chip)},
    }};
    setTouchMode(TouchMode::Swallow);
    // Coins bought with money may be credited after the dialog that sold them has gone, or above it.
    PurchaseCheck::getInstance()->onCredited(*this, [this] { _showCoins(); });
}

BaseProfileLayer::AmountBox BaseProfileLayer::_addAmountBox(std::string_view iconFile, float right) {
    constexpr float kUnderPlus = 15;
    constexpr float kIconOverhang = 10;
    const Node* plus = addEndingAt(*this, Sprite::fromFile("buy.png"), right, 2);
    const Node* frame = addEndingAt(*this, Sprite::fromFile("experience-bar-bg.png"), plus->left() + kUnderPlus, 1);
    Node* icon = Sprite::fromFile(iconFile);
    // Adding the icon's width turns a right end into a left one: with the frame's left at 400 and
    // an icon 50 wide, it ends at 440 and starts at 390, 10 outside the frame.
    addEndingAt(*this, icon, frame->left() - kIconOverhang + icon->width(), 2);

    // This is about the middle of the room between icon and plus. The icon takes its width less 10
    // from the frame's left and the plus takes 15 from its right, so the middle shifts by half the
    // icon's width less 12.5.
    Label* label = add(Label::system("0", "Arial", 26), {frame->x() + icon->width() / 2 - 13, kMiddle}, 3);
    label->setColor(kBlack);
    label->setMaxWidth(plus->left() - icon->right() - kIconOverhang);
    return {icon, label, touchRect(icon->frame().origin, plus->right())};
}

void BaseProfileLayer::addBackBtn() {
    // A second call adds nothing. The right end is chosen so that the button's left edge stands
    // kGap from the bar's.
    if (!_backBtn) {
        _backBtn = make<Button>("back.png");
        addEndingAt(*this, _backBtn, kGap + _backBtn->width(), 1);
    }
}

void BaseProfileLayer::refresh() {
    refreshChip();
    if (!_isCompact) {
        _experience->jumpToAccount();
    }
}

void BaseProfileLayer::refreshChip() {
    if (!_isCompact) {
        setChip(currentAccount().getChip());
        _showCoins();
    }
}

// Needs no compact check of its own: refreshChip() makes one, and only the full bar registers the
// purchase callback.
void BaseProfileLayer::_showCoins() {
    _coinsLabel->setText(CommonHelper::formatCurrencyWithSeparator(currentAccount().getCoin()));
}

void BaseProfileLayer::refreshLevel() {
    if (!_isCompact) {
        _experience->fillToAccount();
    }
}

void BaseProfileLayer::setChip(long chip) {
    // Kept even when there is no label, so getChip() also answers for a compact bar.
    _chip = chip;
    if (_chipsLabel) {
        _chipsLabel->setText(CommonHelper::formatCurrencyWithSeparator(chip));
    }
}

const BaseProfileLayer::TouchArea* BaseProfileLayer::_areaAt(const Touch& touch) const {
    const Vec2 point = toLocal(touch.location);
    const auto found =
        std::ranges::find_if(_areas, [point](const TouchArea& area) { return area.rect.contains(point); });
    return found == _areas.end() ? nullptr : &*found;
}

bool BaseProfileLayer::onTouchBegan(const Touch& touch) {
    return _areaAt(touch) != nullptr;
}

void BaseProfileLayer::onTouchEnded(const Touch& touch) {
    // The area is looked up again where the finger lifts, so a touch dragged off all of them opens
    // nothing.
    if (const TouchArea* area = _areaAt(touch)) {
        area->open();
    }
}

} // namespace lumora
