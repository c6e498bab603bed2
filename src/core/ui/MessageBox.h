#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ui/DialogLayer.h"
#include "core/ui/Kit.h"

namespace lumora {

/// Closes its box, and then acts.
struct BoxButton {
    std::string label;
    std::function<void()> action;
};

/// The ways out of a box besides its own buttons.
enum class Dismiss { Never, ByTouchOutside, ByCloseButtonOrTouchOutside };

struct MessageBox {
    std::string title;
    std::string text;
    std::vector<BoxButton> buttons; ///< One stands in the middle, two left and right.
    Dismiss dismiss = Dismiss::Never;
    /// Who asks, if not the host. The buttons do nothing but close the box once it is gone.
    engine::Node* owner = nullptr;
    /// The owner is hidden until the box has closed.
    bool hidesOwner = false;
    engine::Size size = DialogLayer::kDefaultSize;
    int z = kDialogZ;
};

DialogLayer* showMessageBox(engine::Node& host, const MessageBox& description);

/// The back key of the login and the hall: asks whether to end the app, or takes the open question back.
class ExitQuestion {
public:
    void toggle(engine::Node& host);

private:
    engine::Weak<DialogLayer> _dialog;
};

} // namespace lumora
