#pragma once

#include <string>

#include "core/ui/ObserverDialog.h"

namespace lumora {

/// What the store and the special offer share. The Java side runs a payment and has the server check it; whichever of
/// the two is open then takes the coins from the reply and tells the player how it went.
class PurchaseDialog : public ObserverDialog {
public:
    void OnNotify(const std::string& tag, const engine::HttpResponse& response) override;

protected:
    using ObserverDialog::ObserverDialog;

    /// Gives a call the boxes of a failed purchase. After a network error it can only be sent again, as it may have
    /// been paid for.
    [[nodiscard]] static ApiCall _asPurchase(ApiCall call);
    void _showSuccess(const Json& detail, int z);

private:
    [[nodiscard]] ApiCall _purchaseCheck();
};

} // namespace lumora
