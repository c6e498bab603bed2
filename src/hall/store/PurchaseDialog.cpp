#include "hall/store/PurchaseDialog.h"

#include "core/platform/JavaSide.h"
#include "core/ui/PurchaseCheck.h"

namespace lumora {

using namespace engine;

ApiCall PurchaseDialog::_asPurchase(ApiCall call) {
    call.errorBox = {.hideOwner = ErrorBox::Hide::Always};
    call.refusalBox = ErrorBox{.otherButton = BoxButton{"ABORT"}, .hideOwner = ErrorBox::Hide::Always};
    call.showsBoxesOnParent = true;
    return call;
}

void PurchaseDialog::_showSuccess(const Json& detail, int z) {
    MessageBox box = purchaseSuccess(detail, z);
    box.owner = this;
    box.hidesOwner = true;
    showMessageBox(_host(), box);
}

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
