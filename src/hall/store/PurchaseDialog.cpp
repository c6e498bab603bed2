#include "hall/store/PurchaseDialog.h"

#include "core/net/Replies.h"
#include "core/platform/JniCallback.h"

namespace lumora {

using namespace engine;

namespace {

/// The outcome of a payment comes at any time, and must not be lost behind another dialog.
constexpr int kPaymentZ = kDialogZ + 1;

} // namespace

void PurchaseDialog::OnNotify(const std::string& tag, const HttpResponse& response) {
    ObserverDialog::OnNotify(tag, response);
    if (tag == kPurchaseCheck) {
        _api.adopt(_purchaseCheck(), response);
    }
}

ApiCall PurchaseDialog::_asPurchase(ApiCall call) {
    call.errorBox = {.hideOwner = ErrorBox::Hide::Always};
    call.refusalBox = ErrorBox{.otherButton = BoxButton{"ABORT"}, .hideOwner = ErrorBox::Hide::Always};
    call.showsBoxesOnParent = true;
    return call;
}

void PurchaseDialog::_showSuccess(const Json& detail, int z) {
    showMessageBox(_host(), {
                                .title = "SUCCESS",
                                .text = "[" + detail["productName"].asText() + "] purchase success.",
                                .buttons{{"OK"}},
                                .dismiss = Dismiss::ByCloseButtonOrTouchOutside,
                                .owner = this,
                                .hidesOwner = true,
                                .z = z,
                            });
}

ApiCall PurchaseDialog::_purchaseCheck() {
    const auto takePurchase = [this](const Json& detail) {
        takeCoins(detail);
        _showSuccess(detail, kPaymentZ);
    };
    return _asPurchase({
        .onSend = [this] { _loadingToast.show(_host(), kPleaseWait, kPaymentZ); },
        .onSuccess = takePurchase,
        .boxZ = kPaymentZ,
    });
}

} // namespace lumora
