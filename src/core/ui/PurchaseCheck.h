#pragma once

// A purchase that the Java side reports has been paid for, and must reach the account whatever the player closes
// meanwhile. So the check with the server belongs to no screen: its loading toast and its boxes stand on the running
// scene above every dialog, and its "RETRY" sends the same check again until the server has answered it.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/ui/DialogLayer.h"
#include "core/ui/Kit.h"
#include "core/ui/MessageBox.h"
#include "core/ui/Toasts.h"
#include "engine/net/HttpClient.h"

namespace lumora {

class Json;

/// The outcome of a purchase comes at any time, and must not be lost behind another dialog.
inline constexpr int kPurchaseResultZ = kDialogZ + 1;

class PurchaseCheck final : public Singleton<PurchaseCheck> {
public:
    /// Names the dialog that has just asked the Java side for a purchase. While it stays open it hides behind the
    /// boxes of the check, and once the server has answered it hears whether the purchase was credited.
    void expect(engine::Node& seller, std::function<void(bool isCredited)> onAnswered);

    /// Sends the check of one purchase. The body holds the purchase record, so nothing of it is logged.
    void send(const std::string& body);

private:
    friend class Singleton<PurchaseCheck>;
    PurchaseCheck() = default;

    void _take(const std::string& body, const engine::HttpResponse& response);
    DialogLayer* _show(const MessageBox& description);
    void _answer(bool isCredited);

    LoadingToast _toast;
    int _underWay = 0;
    engine::Weak<engine::Node> _seller;
    std::function<void(bool)> _onAnswered;
    engine::Weak<DialogLayer> _lastBox;
};

/// "SUCCESS" with the name of what was bought.
[[nodiscard]] MessageBox purchaseSuccess(const Json& detail, int z);

} // namespace lumora
