/*
 * Fills the shared card from the current account, and hides it while the rename dialog stands in
 * its place.
 */
#include "hall/profile/AccountDialogLayer.h"

#include "core/model/DataManager.h"
#include "hall/profile/RenameDialogLayer.h"

namespace lumora {

using namespace engine;

namespace {

constexpr float kButtonWidth = 156;

} // namespace

bool AccountDialogLayer::init() {
    ProfileCard::init();
    _build(_factsOf(currentAccount()));
    _addButton("RENAME", kButtonWidth, 0, [this] { _openRename(); });
    _avatar->fetchOwn(kPictureTag);
    return true;
}

void AccountDialogLayer::_openRename() {
    setVisible(false);
    RenameDialogLayer* dialog = parent()->add(RenameDialogLayer::create(), kDialogZ);
    // The dialog is the card's sibling, as a child would be hidden with it. The card may be gone
    // when the dialog closes, hence the weak reference.
    dialog->onClose([card = Weak(this)](bool isAccepted, const std::string& name) {
        if (!card) {
            return;
        }
        if (isAccepted) {
            card->_nameLabel->setText(name);
        }
        card->setVisible(true);
    });
}

} // namespace lumora
