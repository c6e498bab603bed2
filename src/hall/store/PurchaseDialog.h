#pragma once

#include <string>

#include "core/ui/ObserverDialog.h"

namespace lumora {

/// What the store and the special offer share. The Java side runs a payment, and the server's check of it shows on
/// the running scene whether or not the dialog that sold it is still open.
class PurchaseDialog : public ObserverDialog {
protected:
    using ObserverDialog::ObserverDialog;

    /// Asks the Java side for a payment, unless the check of a reported one is under way. The Java side itself runs
    /// one payment at a time, and reports nothing of one that is cancelled or fails.
    void _buy(const std::string& productId);
    [[nodiscard]] static bool _isPaying();
};

} // namespace lumora
