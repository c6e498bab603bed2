#pragma once

// A purchase that the Java side reports has been paid for, and must reach the account that made it whatever the player
// closes meanwhile. So the check with the server belongs to no screen: its loading toast and its boxes stand on the
// running scene above every dialog, and its "RETRY" sends the same check again until the server has answered it.
// A purchase that the Java side never reports, cancelled or refused, holds nothing up.

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    /// Names the dialog that has just asked the Java side for a product. If the Java side reports that product while
    /// the dialog stays open, the dialog hides behind the boxes of its check.
    void expect(engine::Node& seller, const std::string& productId);

    /// Checks a purchase that the Java side has reported, for the current account. The body holds the purchase
    /// record, so nothing of it is logged.
    void check(const std::string& body, const std::string& productId);

    /// From the report of a purchase until the server has credited it, or the player has given it up.
    [[nodiscard]] bool isUnderWay() const { return _open > 0; }

    /// Tells the listener, while it lives, of each purchase that is credited to the current account.
    void onCredited(engine::Node& listener, std::function<void()> tell);

private:
    friend class Singleton<PurchaseCheck>;
    PurchaseCheck() = default;

    struct Purchase;
    struct Listener {
        engine::Weak<engine::Node> node;
        std::function<void()> tell;
    };

    void _send(const std::shared_ptr<Purchase>& purchase);
    void _take(const std::shared_ptr<Purchase>& purchase, const engine::HttpResponse& response);
    void _credit(const Purchase& purchase, const Json& detail);
    void _settle(Purchase& purchase);
    DialogLayer* _show(const Purchase& purchase, const MessageBox& description);

    LoadingToast _toast;
    int _inFlight = 0;
    int _open = 0;
    std::vector<std::pair<std::string, engine::Weak<engine::Node>>> _sellers;
    std::vector<Listener> _listeners;
    engine::Weak<DialogLayer> _lastBox;
};

/// "SUCCESS" with the name of what was bought.
[[nodiscard]] MessageBox purchaseSuccess(const Json& detail, int z);

} // namespace lumora
