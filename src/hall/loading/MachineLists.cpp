/*
 * Turns the JSON of the hall's and the arena's replies into account fields and model objects. The
 * take functions for profile, login award and offer write straight to the current account, while
 * each read function builds one model object from one list entry and is handed to readList. Both
 * kinds of machine go through readSlot first and then add the fields that only their own list
 * carries. Profile fields fall back on what the account holds, so a partial profile does no harm
 * to known values, but most award and offer fields are overwritten whatever the reply holds.
 */
#include "hall/loading/MachineLists.h"

#include <string>
#include <utility>

#include "core/model/DataManager.h"
#include "core/net/Replies.h"
#include "core/platform/CommonHelper.h"
#include "engine/base/Time.h"

namespace lumora {

namespace {

/// An offer with no more seconds left than this is not worth showing.
constexpr int kShortestOffer = 5;

/// The text, or what the account holds when there is none.
std::string textOr(const Json& value, std::string held) {
    return value.isText() ? value.asText() : std::move(held);
}

/// A member that is missing leaves the account's own value, as it does in every other reply.
void takeProfile(const Json& profile) {
    Account& account = currentAccount();
    account.setName(textOr(profile["name"], account.getName()));
    takeLevel(profile);
    takeChips(profile);
    takeCoins(profile);
    account.setAvatar(textOr(profile["avatar"], account.getAvatar()));
    // ChipBonus works out its state from these two values, and the reply to a collected bonus
    // brings them under the same keys.
    account.setBonusCollectTimes(profile["acceptCount"].asInt(account.getBonusCollectTimes()));
    account.setNextBonusTimestamp(profile["nextAcceptTimestamp"].asInt(account.getNextBonusTimestamp()));
    account.setLike(profile["likeCount"].asInt(account.getLike()));
}

DailyBonusItem* readAwardDay(const Json& entry) {
    DailyBonusItem* day = DailyBonusItem::create();
    day->setId(entry["id"].asText());
    day->setCount(entry["count"].asInt());
    return day;
}

void takeLoginAward(const Json& award) {
    constexpr int kNothingWaits = 1;
    Account& account = currentAccount();
    account.setDailyBonusContinueDays(award["continueDays"].asInt());
    // A reply without the flag is stored as 1, so that a missing award does not look like one that
    // can still be collected.
    account.setDailyBonusIsReceive(award["isReceive"].asInt(kNothingWaits));
    account.setDailyBonusItems(readList(award["list"], readAwardDay));
}

void takeSpecialOffer(const Json& offer) {
    Account& account = currentAccount();
    const int duration = offer["durationTime"].asInt();
    account.setSpecialOfferPid(offer["id"].asText());
    account.setSpecialOfferCount(offer["count"].asInt());
    account.setSpecialOfferPrice(offer["price"].asText());
    account.setSpecialOfferDurationTime(duration);
    // The duration is stored in any case, but the expiry moves only for an offer worth showing. At
    // Unix time 1000, a duration of 6 gives an expiry of 1006, while 5 leaves the former expiry in
    // place.
    if (duration > kShortestOffer) {
        account.setSpecialOfferExpireTime(CommonHelper::saturate(engine::unixTime() + duration));
    }
}

Activity* readActivity(const Json& entry) {
    Activity* activity = Activity::create();
    activity->setType(entry["type"].asInt());
    activity->setImage(entry["url"].asText());
    activity->setData(entry["data"].asText());
    return activity;
}

Slot* readSlot(const Json& entry) {
    Slot* slot = Slot::create();
    slot->setSlotId(SceneId{entry["id"].asInt()});
    // The fallbacks come from the slot just created, so an entry without these members keeps the
    // model's own defaults.
    slot->setLock(entry["lock"].asInt(slot->getLock()));
    slot->setUnlockLevel(entry["unlockLevel"].asInt(slot->getUnlockLevel()));
    return slot;
}

Slot* readHallSlot(const Json& entry) {
    Slot* slot = readSlot(entry);
    // Only the number 1 marks a machine as coming soon; any other number leaves it open.
    slot->setComingSoon(entry["comingSoon"].asInt() == 1);
    return slot;
}

Slot* readArenaSlot(const Json& entry) {
    Slot* slot = readSlot(entry);
    slot->setEntryPrice(entry["entryPrice"].asInt());
    slot->setCurrentLeagueRanking(entry["currentLeagueRanking"].asInt());
    slot->setLastLeagueRanking(entry["lastLeagueRanking"].asInt());
    slot->setLastLeagueAwardId(entry["lastLeagueAwardId"].asInt());
    slot->setLastLeagueAwardName(entry["lastLeagueAwardName"].asText());
    return slot;
}

} // namespace

void takeHallList(const Json& detail) {
    takeProfile(detail["profile"]);
    takeLoginAward(detail["loginAward"]);
    takeSpecialOffer(detail["specialOffer"]);
    DataManager::getInstance()->setActivities(readList(detail["activity"]["list"], readActivity));
    DataManager::getInstance()->setSlots(readList(detail["list"], readHallSlot));
}

// Unlike the hall's reply, this one changes nothing in the account.
void takeArenaList(const Json& detail) {
    DataManager::getInstance()->setArenaSlots(readList(detail["list"], readArenaSlot));
}

} // namespace lumora
