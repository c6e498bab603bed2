/*
 * Builds the panel that the level cards share and offers helpers to fill it. LevelCard::init()
 * must come first, because the helpers measure from the _background it creates. Derived classes
 * then add title, message and prizes, and a machine to unlock changes the layout by moving the
 * emblem from the middle to the corner.
 */
#include "hall/levels/LevelCard.h"

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"
#include "core/ui/Kit.h"
#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Color kMessageColor{97, 5, 95};
constexpr Color kCoinColor{153, 102, 2};
constexpr float kTitleInset = 10;
constexpr float kAwardWidth = 115;

} // namespace

// The figures are copied, so a card that opens later still shows this rise after the account has
// moved on.
LevelUp LevelUp::ofAccount() {
    const Account& account = currentAccount();
    return {account.getLevel(), account.getAwardChip(), account.getAwardCoin(), account.getUnlockSlotId()};
}

bool LevelCard::init() {
    DialogBaseLayer::init();
    setCloseOnTouched(true);
    _background = _content->add(NineSlice::create("lv-bg.png"));
    _content->add(makeDialogButton("OK", 192, [this] { close(); }), {0, _background->bottom() + 15});
    return true;
}

void LevelCard::_addTitle(std::string_view title, float x) {
    _content->add(makeTitle(title), {x, _background->top() - kTitleInset});
}

Label* LevelCard::_addMessage(std::string_view text, float fontSize, float fromTop) {
    Label* label = makeText(text, fontSize, kMessageColor);
    // The label is placed by its centre: with fromTop 55 and a height of 40, that lies 75 below
    // the panel's top.
    return _content->add(label, {0, _background->top() - fromTop - label->height() / 2});
}

void LevelCard::_addPrizes(const LevelUp& rise, float loneEmblemY) {
    Node* emblem = _content->add(Sprite::fromFile("LevelCard.png"), {0, loneEmblemY});
    if (rise.unlocksMachine()) {
        emblem->setPosition({_background->left() + emblem->width() / 2, _background->top() - kTitleInset});
        _addMachine(rise.unlockSlotId);
    }
    // Added only after the emblem has its final place, because the number copies that position.
    Label* level = _content->add(makeText(std::to_string(rise.level), 42), emblem->position());
    level->setRotation(10);
    level->setMaxWidth(emblem->width() * 2 / 3);

    _addAward(rise.awardChip, colors::kChipGrey, -87);
    _addAward(rise.awardCoin, kCoinColor, _background->right() - 140);
}

void LevelCard::_addMachine(int slotId) {
    _content->add(Sprite::fromFile("new-game.png"), {0, 5});
    // Other ids get the banner without a picture.
    if (const SceneId id{slotId}; isSinglePlayerMachine(id) || id == SceneId::ArenaClassicSlot) {
        Node* picture = _content->add(Sprite::fromFile("card-3-mini.png"), {_background->right(), 55});
        picture->setScale(0.7f);
        picture->setRotation(12);
    }
}

void LevelCard::_addAward(int amount, Color color, float right) {
    // Anchored at the right, so longer figures grow leftwards from the given edge.
    Label* label = makeText(CommonHelper::formatCurrency(amount), 30, color, anchors::kBottomRight);
    label->setMaxWidth(kAwardWidth);
    _content->add(label, {right, _background->bottom() + 80});
}

} // namespace lumora
