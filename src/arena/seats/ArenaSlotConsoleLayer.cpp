/*
 * Builds the player's own strip and keeps its figures, its line of text and its touch areas up to
 * date. initLayer() must run before the other calls, since they use the nodes it makes. Chips and
 * level are read from the current account at each refresh(), while the total bet comes from the
 * caller. Touches on the avatar open the profile and those on the bet and help area open the pay
 * table; the SPIN button gets its handler from outside.
 */
#include "arena/seats/ArenaSlotConsoleLayer.h"

#include "arena/help/ArenaPayTableDialogLayer.h"
#include "core/model/DataManager.h"
#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/io/UserDefaults.h"
#include "engine/nodes/Particles.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kHeight = 77;
constexpr float kBoxRise = 5;
constexpr std::uint8_t kDimmed = 182;
constexpr Color kInfoInk{33, 0, 33};
constexpr Seconds kInfoFade = 0.2s;

constexpr const char* kHelpShowedKey = "help-showed";
// A player at level 29 can still be shown the arrow, one at level 30 cannot.
constexpr int kVeteranLevel = 30;

} // namespace

// The order matters: the bet box is placed from the SPIN button, the chips box from the avatar
// panel, and the info line takes its width from the help area.
void ArenaSlotConsoleLayer::initLayer() {
    setSize({width(), kHeight});
    Node* background = add(Sprite::fromFile("title-bar-bg.png"));
    background->setPosition({width() / 2, background->height() / 2});
    _addSpinButton();
    _addPortrait();
    _addChipsBox();
    _addTotalBetAndHelp();
    _addInfoLine();
    setTouchMode(TouchMode::Swallow);
}

void ArenaSlotConsoleLayer::refresh(int totalBet) {
    showChips(currentAccount().getChip());
    showLevel(currentAccount().getLevel());
    _totalBetLabel->setText(std::to_string(totalBet));
}

void ArenaSlotConsoleLayer::reset(bool isPlaying) {
    showBankerFlag(false);
    _portrait->setOpacity(isPlaying ? 255 : kDimmed);
    if (isPlaying) {
        clearInfo();
        return;
    }
    // A showInfo() still under way would otherwise put its own text over this one, or go on
    // changing its opacity.
    _infoLabel->stopActions();
    _infoLabel->setText("Watching...Please wait for your turn...");
    _infoLabel->setOpacity(255);
}

void ArenaSlotConsoleLayer::setEnabled(bool isEnabled) {
    _spinBtn->setPicture(isEnabled ? "spin.png" : "spin_disable.png");
}

// The text is copied into the action because it is set after the fade-out, when the caller's
// string may be gone. A new call drops the one under way, so a text that has not been set yet
// never appears. An empty line has nothing to fade out, so the new text starts to fade in at once.
void ArenaSlotConsoleLayer::showInfo(const std::string& text) {
    const Action takeText = call([label = _infoLabel, text] { label->setText(text); });
    _infoLabel->stopActions();
    _infoLabel->run(sequence(fadeOut(_infoLabel->text().empty() ? 0s : kInfoFade), takeText, fadeIn(kInfoFade)));
}

bool ArenaSlotConsoleLayer::onTouchBegan(const Touch& touch) {
    // _helpArea is a plain rectangle in the strip's own space, so the touch has to be converted
    // for it.
    return _avatarPanel->contains(touch.location) || _helpArea.contains(toLocal(touch.location));
}

// The point where the finger lifts decides: a touch that began on the avatar and ended on the help
// area opens the help, and one that ended outside both opens nothing.
void ArenaSlotConsoleLayer::onTouchEnded(const Touch& touch) {
    if (_avatarPanel->contains(touch.location)) {
        _portrait->openProfile();
    } else if (_helpArea.contains(toLocal(touch.location))) {
        _openHelp();
    }
}

void ArenaSlotConsoleLayer::_paintBankerFrame(bool isShown) {
    _avatarPanel->setPicture(isShown ? "button-R-02.png" : "button-R-01.png");
}

// In showBanker(true) this follows _paintBankerFrame(true), so the panel ends with this picture
// and not with the frame's.
void ArenaSlotConsoleLayer::_onFlagDropped(Node& /*flag*/) {
    _avatarPanel->setPicture("button-R-03.png");
}

void ArenaSlotConsoleLayer::_addSpinButton() {
    _spinBtn = add(make<Button>("spin_disable.png"));
    _spinBtn->setPosition({width() - _spinBtn->width() / 2, _spinBtn->height() / 2});
    _spinBtn->setTitle("SPIN", kTextFont, 50);
    // Compared with a centred anchor, 0.4 shifts the title right by a tenth of its width.
    _spinBtn->title()->setAnchor({0.4, 0.5});
    add(Particles::fromFile("spindot.plist"), _spinBtn->position(), 1);
}

// The level icon and its label are children of the portrait, so they share one space. The result's
// place is worked out from that icon but used in the strip's space, so moving the portrait would
// put the two out of line.
void ArenaSlotConsoleLayer::_addPortrait() {
    _avatarPanel = add(standing("button-R-01.png", {}));
    _portrait = add(make<Portrait>());
    _portrait->setOpacity(kDimmed);
    Node* levelIcon = _portrait->add(standing("lv.png", {}));
    levelIcon->setY(_avatarPanel->top() - levelIcon->height() / 2 + 10);
    _levelLabel = _portrait->add(_makeLevelLabel(*levelIcon));

    _markPlaces = {
        .flag = {_avatarPanel->right() - 30, _avatarPanel->top()},
        .flagApproach = {100, 100},
        .result = _resultStartUnder(*levelIcon, _portrait->ring().x()),
        .resultAnchor = {0.25, 1},
    };
}

void ArenaSlotConsoleLayer::_addChipsBox() {
    const Node* box = add(standing("experience-bar-bg-small.png", {_avatarPanel->right(), kBoxRise}), 1);
    Node* icon = add(Sprite::fromFile("silver-mid.png"), 2);
    icon->setPosition({box->left() + icon->width() / 2, box->y()});
    _chipsLabel = add(makeText("0", 22, kBlack, anchors::kLeft), {icon->right() + 2, box->y()}, 3);
    _chipsLabel->setMaxWidth(box->right() - 6 - _chipsLabel->x());
}

void ArenaSlotConsoleLayer::_addTotalBetAndHelp() {
    Node* box = add(standing("total-bg.png", {0, kBoxRise}));
    box->setX(_spinBtn->left() - box->width() / 2);
    const Node* caption = add(makeText("TOTAL BET", 16, colors::kOrange, anchors::kBottom), {box->x(), box->top() - 3});
    _totalBetLabel = add(makeText("0", 22, kBlack), box->position());
    _totalBetLabel->setMaxWidth(box->width() - 8);

    Node* helpIcon = add(standing("help.png", {0, kBoxRise}));
    helpIcon->setX(box->left() - 3 - helpIcon->width() / 2);
    // Reaches from the help icon's left edge to the bet box's right edge, and from the strip's
    // bottom to the caption's top, so a tap on the bet opens the help as well.
    _helpArea = Rect::between({helpIcon->left(), 0}, {box->right(), caption->top()});
    _pointAtHelpOnce(*helpIcon);
}

void ArenaSlotConsoleLayer::_addInfoLine() {
    _infoLabel = add(makeText("Please wait for your turn...", 26, kInfoInk), {width() / 2, 20});
    // The line grows to both sides of its middle, so the room on the right counts twice. With the
    // middle at 480 and the help area starting at 700, the width is 2 * (700 - 6 - 480) = 428, and
    // the text ends at 694, 6 short of the area.
    _infoLabel->setMaxWidth(2 * (_helpArea.origin.x - 6 - _infoLabel->x()));
}

void ArenaSlotConsoleLayer::_pointAtHelpOnce(const Node& helpIcon) {
    if (currentAccount().getLevel() >= kVeteranLevel || userFlag(kHelpShowedKey)) {
        return;
    }
    _helpArrow = add(standing("arrow-down.png", {0, helpIcon.top() + 10}));
    _helpArrow->setX(helpIcon.x());
    _helpArrow->run(forever(jump(6s, 20, 12)));
    // Set when the arrow is shown, not when the help is opened, so the arrow does not come back
    // even if the player never taps it.
    setUserFlag(kHelpShowedKey, true);
}

void ArenaSlotConsoleLayer::_openHelp() {
    rootLayer().add(ArenaPayTableDialogLayer::createWithId(_id), kDialogZ);
    if (_helpArrow) {
        // Clearing the pointer keeps a second opening of the help from removing the arrow again.
        std::exchange(_helpArrow, nullptr)->remove();
    }
}

} // namespace lumora
