/*
 * Lays out the console strip and shows the numbers, the SPIN face and the badge that it is given.
 * initLayer builds the parts in a fixed order, since later ones are placed against the edges of
 * earlier ones. Afterwards the scene drives it through refresh, setSpinState, setEnabled and
 * setSpinBonusTimes; of these, setSpinState stores the state by which setEnabled decides whether
 * the stake buttons may come back.
 */
#include "games/console/SlotConsoleLayer.h"

#include <fmt/core.h>

#include "core/ui/Kit.h"
#include "engine/action/Tweens.h"
#include "engine/nodes/Particles.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kHeight = 77;
constexpr float kCaptionSize = 22;
constexpr float kCaptionOverlap = 3;
constexpr float kTextInset = 10;

constexpr Seconds kBadgeTurn = 0.1s;
constexpr float kBadgeScale = 0.5;

Button* makeStakeButton(std::string_view name) {
    auto* button = make<Button>(fmt::format("{}.png", name));
    button->setDimPicture(fmt::format("{}-disable.png", name));
    return button;
}

void showAmount(Label& label, int amount) {
    if (amount >= 0) {
        label.setText(std::to_string(amount));
    }
}

} // namespace

void SlotConsoleLayer::initLayer() {
    setSize({width(), kHeight});
    add(NineSlice::create("button-bg-2.png", {1, 0, 1, kHeight}, size()), size().center());
    // The order matters: the total bet fills the room between the win panel and the max button,
    // the steppers lean on the avatar panel and the win panel, and the badge sits on SPIN. Moving
    // a call ahead of what it measures would read a null pointer.
    _addWinPanel();
    _addSpinButton();
    _addTotalBet();
    _avatarPanel = add(standing("button-left2.png", {}));
    _portrait = add(make<Portrait>());
    _addSteppers();
    _addBadge();
    setTouchMode(TouchMode::Swallow);
}

void SlotConsoleLayer::refresh(int lines, int betPerLine, int totalBet, int win) {
    showAmount(*_lineLabel, lines);
    showAmount(*_betLabel, betPerLine);
    showAmount(*_totalBetLabel, totalBet);
    showAmount(*_winLabel, win);
}

void SlotConsoleLayer::setEnabled(bool isEnabled) {
    // Disabling always goes through. To bring the buttons back after auto or free spins, set the
    // new state first and then enable.
    if (isEnabled && (_spinState == SpinState::Auto || _spinState == SpinState::Free)) {
        return;
    }
    for (Button* button : {_betMaxBtn, _addBetBtn, _reduceBetBtn, _addLineBtn, _reduceLineBtn}) {
        button->setEnabled(isEnabled);
        // Enabling does not change the look by itself, so brightness is set along with it.
        button->setBright(isEnabled);
    }
}

void SlotConsoleLayer::setSpinState(SpinState state) {
    _spinState = state;
    _spinBtn->showFace(state);
    if (state == SpinState::Free) {
        setEnabled(false);
    }
}

void SlotConsoleLayer::setSpinBonusTimes(int times) {
    const auto takeText = [this, times] { _bonusTimesLabel->setText(times > 0 ? fmt::format("x {}", times) : ""); };
    // Drops a change still under way, so that with two quick calls the later number is the one
    // that stays.
    _bonusTimesLabel->stopActions();
    // The text changes while the badge is shrunk to nothing. For 3 it grows back to half size as
    // "x 3"; for 0 it stays at scale 0.
    _bonusTimesLabel->run(
        sequence(scaleTo(kBadgeTurn, 0), call(takeText), scaleTo(kBadgeTurn, times > 0 ? kBadgeScale : 0)));
}

void SlotConsoleLayer::onTouchEnded(const Touch& touch) {
    // The touch began on the avatar panel, or onTouchBegan would have refused it; a finger that
    // slid off before release opens nothing.
    if (_avatarPanel->contains(touch.location)) {
        _portrait->openProfile();
    }
}

void SlotConsoleLayer::_addWinPanel() {
    _winPanel = add(standing("button-middle2.png", {}));
    _winPanel->setX(width() / 2 + 18);
    Node* helpMark = add(standing("help.png", {}));
    // Caption and mark are centred as a pair. With the panel at 300, a caption 60 wide and a mark
    // 20 wide, the caption is centred at 290 and the mark at 330, which together span 260 to 340.
    const Node* caption =
        add(makeText("WIN", 24, colors::kBlue), {_winPanel->x() - helpMark->width() / 2, helpMark->y()});
    helpMark->setX(_winPanel->x() + caption->width() / 2);
    _winLabel = add(makeText("0", 38, colors::kOrange));
    _winLabel->setPosition({_winPanel->x(), helpMark->top() + _winLabel->height() / 2 + 3});
    _winLabel->setMaxWidth(_winPanel->width() * 3 / 4);
}

void SlotConsoleLayer::_addSpinButton() {
    _spinBtn = add(make<SpinButton>());
    // Ready does not touch the stake buttons. Free would, and they do not exist yet.
    setSpinState(SpinState::Ready);
    _spinBtn->setPosition({width() - _spinBtn->width() / 2, _spinBtn->height() / 2});
    add(Particles::fromFile("spindot.plist"), _spinBtn->position(), 1);
    _betMaxBtn = add(makeStakeButton("max"));
    _betMaxBtn->setPosition({_spinBtn->left() - _betMaxBtn->width() / 2 + 7, 35.5});
}

void SlotConsoleLayer::_addTotalBet() {
    const Size room(_betMaxBtn->left() - _winPanel->right(), 47);
    const Node* box = add(NineSlice::create("bet-bg.png", {76, 0, 1, room.height}, room),
                          {_betMaxBtn->left() - room.width / 2 - 3, 25.5});
    add(makeText("TOTAL BET", kCaptionSize, colors::kOrange, anchors::kBottom),
        {box->x(), box->top() - kCaptionOverlap});
    _totalBetLabel = add(makeText("0", kCaptionSize, kBlack), box->position());
}

void SlotConsoleLayer::_addSteppers() {
    const Stepper lines = _addStepper("LINES:", _avatarPanel->right(), anchors::kLeft.x);
    _reduceLineBtn = lines.minus;
    _addLineBtn = lines.plus;
    _lineLabel = lines.value;

    const Stepper bet = _addStepper("BET:", _winPanel->left(), anchors::kRight.x);
    _reduceBetBtn = bet.minus;
    _addBetBtn = bet.plus;
    _betLabel = bet.value;
}

/// `anchorX` says which point of its width, as a share, lies at `x`.
SlotConsoleLayer::Stepper SlotConsoleLayer::_addStepper(std::string_view caption, float x, float anchorX) {
    Button* minus = add(makeStakeButton("minus"));
    Button* plus = add(makeStakeButton("plus"));
    // With buttons 50 wide each and x at 400, an anchor of 1 puts the pair from 300 to 400, and an
    // anchor of 0 from 400 to 500.
    const float left = x - (minus->width() + plus->width()) * anchorX;
    minus->setPosition(Vec2(left, 2) + minus->size().center());
    plus->setPosition(Vec2(minus->right(), 2) + plus->size().center());

    const float textY = minus->top() - kCaptionOverlap;
    add(makeText(caption, kCaptionSize, colors::kOrange, anchors::kBottomLeft), {left + kTextInset, textY});
    Label* value = add(makeText("0", kCaptionSize, kBlack, anchors::kBottomRight), {plus->right() - kTextInset, textY});
    return {minus, plus, value};
}

void SlotConsoleLayer::_addBadge() {
    _bonusTimesLabel = add(Label::bitmap("", "times-num-export.fnt"), {_spinBtn->x() - 30, _spinBtn->top()});
    _bonusTimesLabel->setRotation(-15);
    // Hidden until setSpinBonusTimes first scales it up.
    _bonusTimesLabel->setScale(0);
}

} // namespace lumora
