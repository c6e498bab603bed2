/*
 * Resets the account's server-supplied fields and leaves the id and both tokens alone, so the
 * login survives.
 */
#include "core/model/Account.h"

namespace lumora {

void Account::clearTemporaryData() {
    for (std::string* text : {&_name, &_avatar, &_specialOfferPid, &_specialOfferPrice}) {
        text->clear();
    }
    for (int* number : {&_level, &_exp, &_nextExp, &_chip, &_coin, &_nextBonusTimestamp, &_bonusCollectTimes, &_like,
                        &_awardChip, &_awardCoin, &_unlockSlotId, &_dailyBonusContinueDays, &_specialOfferCount,
                        &_specialOfferDurationTime, &_specialOfferExpireTime}) {
        *number = 0;
    }
    // Zero would announce a waiting award, so this number stays out of the loop above.
    _dailyBonusIsReceive = 1;
    _dailyBonusItems.clear();
}

} // namespace lumora
