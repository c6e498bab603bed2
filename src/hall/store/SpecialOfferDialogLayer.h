#pragma once

#include "hall/store/PurchaseDialog.h"

namespace lumora {

/// The account's timed offer of coins. It can be bought again and again until its countdown ends.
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
