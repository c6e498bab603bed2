#pragma once

#include "hall/store/PurchaseDialog.h"

namespace lumora {

/// The account's timed offer of coins. It lasts until its countdown ends or the account has bought it, wherever the
/// purchase was credited.
class SpecialOfferDialogLayer : public PurchaseDialog {
public:
    [[nodiscard]] static SpecialOfferDialogLayer* create() { return engine::make<SpecialOfferDialogLayer>(); }

    SpecialOfferDialogLayer() : PurchaseDialog("SpecialOfferNode.csb") {}
    bool init() override;

private:
    void _spCountDown();

    engine::Label* _countDown = nullptr;
    engine::Button* _buyButton = nullptr;
};

} // namespace lumora
