/*
 * Shows the account's special offer with a countdown that shuts off the buy button at its end. The
 * time left is worked out anew each frame from the expiry time and the clock, so slow frames add
 * no error.
 */
#include "hall/store/SpecialOfferDialogLayer.h"

#include "core/model/DataManager.h"
#include "core/platform/CommonHelper.h"

namespace lumora {

using namespace engine;

namespace {

constexpr std::string_view kCountDownTimer = "countDown";

} // namespace

bool SpecialOfferDialogLayer::init() {
    PurchaseDialog::init();
    const Account& account = currentAccount();
    _root->get<Label>("coinCount")->setText(std::to_string(account.getSpecialOfferCount()));
    _root->get<Label>("realMoneyCount")->setText(account.getSpecialOfferPrice());
    _countDown = _root->get<Label>("countDown");
    _buyButton = _bindButton("buyBtn", [this] { _buy(currentAccount().getSpecialOfferPid()); });
    everyFrame(kCountDownTimer, [this] { _spCountDown(); });
    // Fills the label before the first frame. It comes after everyFrame(), so that an offer
    // already expired can cancel the timer.
    _spCountDown();
    return true;
}

void SpecialOfferDialogLayer::_spCountDown() {
    const std::int64_t secondsLeft = currentAccount().getSpecialOfferExpireTime() - unixTime();
    if (secondsLeft > 0) {
        _countDown->setText(CommonHelper::formatTimeLeft(secondsLeft));
        return;
    }
    cancelTimer(kCountDownTimer);
    _countDown->setText("Expired");
    _buyButton->setEnabled(false);
    _buyButton->setBright(false);
}

} // namespace lumora
