#include "core/ui/MessageBox.h"

#include "engine/scene/Director.h"

namespace lumora {

using namespace engine;

DialogLayer* showMessageBox(Node& host, const MessageBox& description) {
    DialogLayer* box = DialogLayer::createWithSize(description.size);
    box->setTitle(description.title);
    box->setContent(description.text);

    const Weak<Node> owner = description.owner ? description.owner : &host;
    const auto closeThen = [box, owner](const BoxButton& button) {
        return [box, owner, action = button.action] {
            box->close();
            if (owner && action) {
                action();
            }
        };
    };
    if (const auto& buttons = description.buttons; buttons.size() == 1) {
        box->setMBtn(buttons.front().label, closeThen(buttons.front()));
    } else if (!buttons.empty()) {
        box->setLBtn(buttons.front().label, closeThen(buttons.front()));
        box->setRBtn(buttons.back().label, closeThen(buttons.back()));
    }

    box->setCloseOnTouched(description.dismiss != Dismiss::Never);
    if (description.dismiss == Dismiss::ByCloseButtonOrTouchOutside) {
        box->addCloseBtn();
    }
    if (description.hidesOwner) {
        owner->setVisible(false);
        box->onClose([owner] {
            if (owner) {
                owner->setVisible(true);
            }
        });
    }
    return host.add(box, description.z);
}

void ExitQuestion::toggle(Node& host) {
    if (DialogLayer* open = std::exchange(_dialog, nullptr)) {
        open->close();
        return;
    }
    _dialog = showMessageBox(
        host, {.title = "EXIT", .text = "Do you want to exit?", .buttons{{"YES", [] { director().quit(); }}, {"NO"}}});
}

} // namespace lumora
