#pragma once

#include <string>

#include "core/ui/ObserverDialog.h"

namespace lumora {

/// What the store and the special offer share. The Java side runs a payment, and the server's check of it shows on
/// the running scene whether or not the dialog that sold it is still open.
class PurchaseDialog : public ObserverDialog {
protected:
    using ObserverDialog::ObserverDialog;

    /// Gives a call the boxes of a failed purchase. After a network error it can only be sent again, as it may have
    /// been paid for.
    [[nodiscard]] static ApiCall _asPurchase(ApiCall call);
    void _showSuccess(const Json& detail, int z);
    /// Asks the Java side for a payment, unless one of this dialog's own is under way. The dialog hides behind the
    /// boxes of its check while it stays open.
    void _buy(const std::string& productId);

    /// The server has credited this dialog's own purchase.
    virtual void _onCredited() {}

    /// From the tap until the server has answered the check, or the player has given it up.
    bool _isPaying = false;
};

} // namespace lumora
