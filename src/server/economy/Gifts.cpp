/*
 * Works out the daily chip bonuses, the login award and a timed offer. The functions take the
 * moment from the caller and change nothing but the account passed in, which the caller has to
 * save. Days are whole multiples of kDay, so a new day begins for everybody at the same instant.
 */
#include "server/economy/Gifts.h"

namespace server {
namespace {

struct ChipBonus {
    int chips;
    Seconds thenWait;
};

constexpr std::array kChipBonuses{
    ChipBonus{1'000, 5 * kMinute},
    ChipBonus{2'000, 15 * kMinute},
    ChipBonus{3'000, 30 * kMinute},
    ChipBonus{5'000, 0},
};
constexpr int kChipBonusPercentPerLevel = 10;

constexpr Seconds kOfferLength = 2 * kHour;

int dayOf(Seconds moment) {
    return static_cast<int>(moment / kDay);
}

} // namespace

int chipBonusesCollected(const Account& account, Seconds now) {
    // On a later day the stored count no longer holds and 0 is returned; the account itself
    // changes only when a bonus is collected.
    return dayOf(now) > account.bonusDay ? 0 : account.bonusCount;
}

std::optional<int> collectChipBonus(Account& account, Seconds now) {
    const int collected = chipBonusesCollected(account, now);
    // The wait applies only between bonuses of one day. The first of a new day is free at once,
    // even if a wait was still running.
    if (collected >= std::ssize(kChipBonuses) || (collected > 0 && now < account.nextBonusAt)) {
        return std::nullopt;
    }
    const ChipBonus& bonus = kChipBonuses[collected];
    // Each level above the first adds ten percent. At level 4 the second bonus is 2,000 + 2,000 *
    // 3 * 10 / 100 = 2,600. Multiplying before dividing keeps the fraction from being lost early.
    const int chips = bonus.chips + bonus.chips * (account.level - 1) * kChipBonusPercentPerLevel / 100;
    account.credit({.chips = chips});
    account.bonusDay = dayOf(now);
    account.bonusCount = collected + 1;
    account.nextBonusAt = now + bonus.thenWait;
    return chips;
}

LoginAward todaysLoginAward(const Account& account, Seconds now) {
    const int daysSince = dayOf(now) - account.loginDay;
    // A streak of 0 means that no award was ever collected. A moment before the last login day
    // counts as collected too, so a clock set back gives no second award.
    if (account.loginStreak > 0 && daysSince <= 0) {
        return {account.loginStreak, true};
    }
    // The day after award 2 brings award 3. A missed day, or the end of the list, leads back to
    // award 1.
    const bool continues = daysSince == 1 && account.loginStreak < std::ssize(kLoginAwardChips);
    return {continues ? account.loginStreak + 1 : 1, false};
}

bool collectLoginAward(Account& account, Seconds now) {
    const LoginAward award = todaysLoginAward(account, now);
    if (award.isCollected) {
        return false;
    }
    account.credit({.chips = kLoginAwardChips[award.day - 1]});
    account.loginDay = dayOf(now);
    account.loginStreak = award.day;
    return true;
}

Seconds presentOffer(Account& account, Seconds now) {
    // An offer that runs its full length began kOfferLength before its end, and the next may start
    // one day after that beginning. One shown at 10:00 ends at 12:00, and the next can come from
    // 10:00 on the following day.
    if (now >= account.offerEndsAt - kOfferLength + kDay) {
        account.offerEndsAt = now + kOfferLength;
    }
    return std::max<Seconds>(0, account.offerEndsAt - now);
}

void endOffer(Account& account, Seconds now) {
    // Taking the earlier moment keeps an offer that is already over from moving its end, which
    // would delay the next one.
    account.offerEndsAt = std::min(account.offerEndsAt, now);
}

} // namespace server
