#include "slot/model/SlotWin.h"

#include "core/platform/CommonHelper.h"

namespace lumora {

// Widens the sum to 64 bits before saturate() caps it, so that the addition itself cannot
// overflow.
void SlotWin::addPayout(int chips) {
    _payout = CommonHelper::saturate(std::int64_t{_payout} + chips);
}

void SlotWin::clear() {
    clearPayLines();
    _payout = 0;
    _bonus = 0;
}

} // namespace lumora
