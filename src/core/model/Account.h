#pragma once

#include <string>

#include "core/model/Property.h"

namespace lumora {

/// One day of the login award.
class DailyBonusItem : public Model<DailyBonusItem> {
    LUMORA_PROPERTY(std::string, id, Id);
    LUMORA_PROPERTY(int, count, Count);
};

/// The signed-in player. Only the id and the two tokens are stored; the rest comes from the server. Times are Unix
/// seconds.
class Account : public Model<Account> {
    LUMORA_PROPERTY(std::string, id, Id);
    LUMORA_PROPERTY(std::string, token, Token);
    LUMORA_PROPERTY(std::string, fbToken, FBToken);
    LUMORA_PROPERTY(std::string, name, Name);
    LUMORA_PROPERTY(int, level, Level);
    LUMORA_PROPERTY(int, exp, Exp);
    LUMORA_PROPERTY(int, nextExp, NextExp);
    LUMORA_PROPERTY(int, chip, Chip);
    LUMORA_PROPERTY(int, coin, Coin);
    LUMORA_PROPERTY(int, nextBonusTimestamp, NextBonusTimestamp);
    LUMORA_PROPERTY(int, bonusCollectTimes, BonusCollectTimes);
    LUMORA_PROPERTY(std::string, avatar, Avatar); ///< The picture's URL.
    LUMORA_PROPERTY(int, like, Like);
    LUMORA_PROPERTY(int, awardChip, AwardChip); ///< Of the last level-up, like the next two.
    LUMORA_PROPERTY(int, awardCoin, AwardCoin);
    LUMORA_PROPERTY(int, unlockSlotId, UnlockSlotId);
    LUMORA_PROPERTY(int, dailyBonusContinueDays, DailyBonusContinueDays);
    LUMORA_PROPERTY(int, dailyBonusIsReceive, DailyBonusIsReceive, 1); ///< 0 while today's award waits.
    LUMORA_PROPERTY(RefList<DailyBonusItem>, dailyBonusItems, DailyBonusItems);
    LUMORA_PROPERTY(std::string, specialOfferPid, SpecialOfferPid);
    LUMORA_PROPERTY(int, specialOfferCount, SpecialOfferCount);
    LUMORA_PROPERTY(int, specialOfferDurationTime, SpecialOfferDurationTime);
    LUMORA_PROPERTY(int, specialOfferExpireTime, SpecialOfferExpireTime);
    LUMORA_PROPERTY(std::string, specialOfferPrice, SpecialOfferPrice);

    /// There is no usable stored account.
    [[nodiscard]] bool isEmpty() const { return _id.empty() || _token.empty(); }
    [[nodiscard]] bool isFacebook() const { return !_fbToken.empty(); }

    /// Puts everything but the id and the tokens back to its default.
    void clearTemporaryData();
};

} // namespace lumora
