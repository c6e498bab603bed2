/*
 * Builds the settings card in a compact size with just the sound switches, or in full size with
 * the account rows as well. The switches keep no state of their own: they read it from
 * SettingManager and change it through AudioManager. The account buttons put a question in front
 * of the hidden card, and a confirmed logout ends in a restart of the game.
 */
#include "hall/settings/SettingDialogLayer.h"

#include "core/model/DataManager.h"
#include "core/platform/AudioManager.h"
#include "core/platform/Facebook.h"
#include "core/storage/SettingManager.h"
#include "hall/loading/LoadingScene.h"
#include "hall/login/FacebookQuestion.h"

namespace lumora {

using namespace engine;

// A sound setting as data: the member that reads it and the member that changes it, so that one
// function can build both rows.
struct SettingDialogLayer::Switch {
    std::string_view caption;
    bool (SettingManager::*isOn)();
    void (AudioManager::*turn)(bool on);
};

namespace {

constexpr const char* kVersion = "V0.8.15111801";
constexpr Size kFullSize{480, 415};
constexpr Size kCompactSize{480, 275};
constexpr float kCaptionRight = 30;
constexpr float kButtonLeft = kCaptionRight + 15;
constexpr float kSwitchWidth = 96;
constexpr float kAccountButtonWidth = 128;

// In order from the top down, as _rowY() counts them. The last entry is no row but their number,
// 4.
enum Row { kMusicRow, kEffectsRow, kFacebookRow, kLogoutRow, kFullRowCount };

void showState(Button& button, bool isOn) {
    button.setPicture(isOn ? "on-btn.png" : "off-btn.png");
    button.setTitleText(isOn ? "ON" : "OFF");
}

void logOut() {
    // Has to be asked before the account is deleted, as the answer comes from it.
    if (currentAccount().isFacebook()) {
        Facebook::logout();
    }
    DataManager::getInstance()->deleteAccount();
    restartGame();
}

MessageBox logoutQuestion() {
    return {
        .title = "LOGOUT",
        .text = "Are you sure you want to\nlogout?",
        .buttons{{"LOGOUT", logOut}, {"CANCEL"}},
        .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
        .size = kAccountQuestionSize,
    };
}

} // namespace

bool SettingDialogLayer::init() {
    DialogBaseLayer::init();
    _background = _content->add(makeOuterPanel(_isCompact ? kCompactSize : kFullSize));
    // On the full card the inner panel is 430 by 345, on the compact one 430 by 205. It stands 20
    // above the lower edge, which leaves 50 at the top for the title.
    const Size inner{_background->width() - 50, _background->height() - 70};
    _innerPanel = _content->add(makeInnerPanel(inner), {0, _background->bottom() + 20 + inner.height / 2});
    _content->add(makeTitle("SETTINGS"), {0, _background->top() - 10});

    _addSwitchRow(kMusicRow, {"Music", &SettingManager::isMusicOn, &AudioManager::switchMusic});
    _addSwitchRow(kEffectsRow, {"Sound Effects", &SettingManager::isEffectOn, &AudioManager::switchEffect});
    if (!_isCompact) {
        _addAccountRows();
    }
    _addVersion();
    addCloseBtn();
    setCloseOnTouched(true);
    return true;
}

void SettingDialogLayer::_addSwitchRow(int row, const Switch& which) {
    // Captured by value: the caller's Switch is a temporary, gone long before the first click.
    const auto isOn = [which] { return (SettingManager::getInstance()->*which.isOn)(); };
    // Made without an action, because the handler needs the finished button to repaint it.
    Button* button = makeCardButton("", kSwitchWidth, {});
    onClick(*button, [which, isOn, button] {
        (AudioManager::getInstance()->*which.turn)(!isOn());
        // Reads the setting again, so the button shows what is in force and not what was asked
        // for.
        showState(*button, isOn());
    });
    showState(*button, isOn());
    _addRow(row, which.caption, button);
}

void SettingDialogLayer::_addAccountRows() {
    const auto makeLogoutButton = [this] {
        return makeCardButton("Logout", kAccountButtonWidth, [this] { _ask(logoutQuestion()); });
    };
    // A Facebook account gets a logout button here too, besides the one in the last row, which is
    // there for either kind of account.
    _addRow(kFacebookRow, "Facebook",
            currentAccount().isFacebook() ? makeLogoutButton() : makeCardButton("Login", kAccountButtonWidth, [this] {
                _ask(facebookQuestion());
            }));
    _content->add(makeLogoutButton(), {0, _rowY(kLogoutRow)});
}

void SettingDialogLayer::_addRow(int row, std::string_view caption, Button* button) {
    _content->add(makeText(caption, 30, kBlack, anchors::kRight), {kCaptionRight, _rowY(row)});
    _content->add(button, {kButtonLeft, _rowY(row)})->setAnchor(anchors::kLeft);
}

void SettingDialogLayer::_addVersion() {
    constexpr float kMargin = 5;
    _content->add(makeText(kVersion, 18, kBlack, anchors::kBottomRight),
                  {_innerPanel->right() - kMargin, _innerPanel->bottom() + kMargin});
}

// The centre of a row. The compact card sets its two rows 46.25 above and below the middle of the
// panel (205 / 4 - 5). The full card splits 345 into four rows of 86.25, so the first centre is
// 43.125 below the panel's top and the second 129.375.
float SettingDialogLayer::_rowY(int row) const {
    if (_isCompact) {
        const float fromMiddle = _innerPanel->height() / 4 - 5;
        return _innerPanel->y() + (row == kMusicRow ? fromMiddle : -fromMiddle);
    }
    const float rowHeight = _innerPanel->height() / float{kFullRowCount};
    return _innerPanel->top() - (static_cast<float>(row) + 0.5f) * rowHeight;
}

// Taken by value, so that the owner can be filled in here. The box goes on the parent, since the
// card itself is hidden meanwhile.
void SettingDialogLayer::_ask(MessageBox question) {
    question.owner = this;
    question.hidesOwner = true;
    showMessageBox(*parent(), question);
}

} // namespace lumora
