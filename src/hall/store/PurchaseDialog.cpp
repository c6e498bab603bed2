/*
 * Starts a payment on the Java side, after telling PurchaseCheck which product to expect, and does
 * nothing while a check is under way.
 */
#include "hall/store/PurchaseDialog.h"

#include "core/platform/JavaSide.h"
#include "core/ui/PurchaseCheck.h"

namespace lumora {

using namespace engine;

void PurchaseDialog::_buy(const std::string& productId) {
    if (_isPaying()) {
        return;
    }
    PurchaseCheck::getInstance()->expect(*this, productId);
    javaSide().googlePlayBilling(productId);
}

bool PurchaseDialog::_isPaying() {
    return PurchaseCheck::getInstance()->isUnderWay();
}

} // namespace lumora
