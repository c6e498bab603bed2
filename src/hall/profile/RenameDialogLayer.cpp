/*
 * Takes a new name from a text field, sends it to the server and tells the opener how it ended.
 * The callback of onClose() knows an accepted name from a cancelled dialog by whether _accept()
 * has filled _acceptedName.
 */
#include "hall/profile/RenameDialogLayer.h"

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"
#include "engine/action/Tweens.h"
#include "engine/platform/View.h"
#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

namespace {

constexpr Vec2 kClearOfKeyboard{0, 180};

} // namespace

bool RenameDialogLayer::init() {
    ObserverDialog::init();
    setCloseOnTouched(false);
    _field = _root->get<TextField>("renameText");
    _field->onEvent([this](TextField::Event event) { _textFieldEvent(event); });
    _bindClosingKeyboard("close", [this] { close(); });
    _bindClosingKeyboard("cancelBtn", [this] { close(); });
    _bindClosingKeyboard("renameBtn", [this] { _rename(); });
    return true;
}

void RenameDialogLayer::onClose(std::function<void(bool, std::string)> callback) {
    ObserverDialog::onClose([this, callback = std::move(callback)] {
        if (callback) {
            callback(_acceptedName.has_value(), _acceptedName.value_or(_field->text()));
        }
    });
}

void RenameDialogLayer::_bindClosingKeyboard(std::string_view button, std::function<void()> action) {
    _bindButton(button, [action = std::move(action)] {
        // The keyboard is put away first, as the action may close the dialog.
        director().view()->setIMEKeyboardState(false);
        action();
    });
}

void RenameDialogLayer::_textFieldEvent(TextField::Event event) {
    // Both moves are relative, 180 up and 180 down, so the dialog returns to its place when they
    // come in pairs.
    _root->run(moveBy(0.3s, event == TextField::Event::KeyboardAttached ? kClearOfKeyboard : -kClearOfKeyboard));
}

void RenameDialogLayer::_rename() {
    // The copy keeps the name that was sent, even if the field is edited before the reply. A retry
    // reads the field again.
    const std::string name = _field->text();
    _submit({
        .endpoint = "user/rename",
        .body = tokenForm({{"name", CommonHelper::urlEncode(name)}}),
        .onSuccess = [this, name](const Json&) { _accept(name); },
        .retry = [this] { _rename(); },
    });
}

void RenameDialogLayer::_accept(const std::string& name) {
    currentAccount().setName(name);
    // Must be set before close(), whose callback reads it.
    _acceptedName = name;
    showToast(_host(), "Rename success~");
    close();
}

} // namespace lumora
