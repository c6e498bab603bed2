/*
 * Builds what a player sees on entering the hall and hands out the timed gifts. The hall reply
 * joins the profile, login award, special offer, banners and machine list, with one reading of the
 * clock for the parts that depend on time. The two gift endpoints change the account first and
 * then answer from it, while the next unlock is worked out from the level alone. Arena machines
 * are kept out of these lists.
 */
#include "rules/CoinPackages.h"
#include "server/Pictures.h"
#include "server/api/Endpoints.h"
#include "server/store/Bonuses.h"
#include "server/text/Descriptions.h"

namespace server {
namespace {

constexpr std::array kComingMachines{1005, 1006, 1007, 1008};

// Sent in replies as numbers, so the values are part of the protocol.
enum class Banner { Offer = 1, Store = 3, Machine = 4 };

Json describeProfile(const Request& request, Seconds now) {
    const Account& account = request.account;
    return describePlayer(account, request.baseUrl)
        .add("xp", account.xp)
        .add("nextXp", xpToLeave(account.level))
        .add("acceptCount", chipBonusesCollected(account, now))
        .add("nextAcceptTimestamp", account.nextBonusAt);
}

Json describeLoginAward(const LoginAward& award) {
    std::vector<Json> days;
    days.reserve(kLoginAwardChips.size());
    // Days count from 1, because day is raised before it is used.
    for (int day = 0; const int chips : kLoginAwardChips) {
        days.push_back(Json().add("id", std::to_string(++day)).add("count", chips));
    }
    return Json().add("continueDays", award.day).add("isReceive", award.isCollected).add("list", days);
}

// Sent even when timeLeft is 0; only the banner depends on whether time is left.
Json describeOffer(Seconds timeLeft) {
    return Json()
        .add("id", rules::kSpecialOffer.productId)
        .add("count", rules::kSpecialOffer.coins())
        .add("price", rules::kSpecialOffer.price)
        .add("durationTime", timeLeft);
}

std::vector<Json> listBanners(const Request& request, bool hasOffer) {
    std::vector<Json> banners;
    const auto add = [&](Banner type, std::string_view subject, std::string_view data) {
        const std::string url = bannerUrl(request.baseUrl, subject);
        banners.push_back(Json().add("type", static_cast<int>(type)).add("url", url).add("data", data));
    };
    // A banner leads straight into its machine, past the lock of the tile.
    std::string newest;
    for (const rules::Machine& machine : rules::kMachines) {
        // Later matches overwrite earlier ones, so the last unlocked machine in the order of
        // kMachines wins.
        if (!machine.isArena && isUnlocked(machine.id, request.account)) {
            newest = std::to_string(machine.id);
        }
    }
    add(Banner::Machine, newest, newest);
    if (hasOffer) {
        add(Banner::Offer, "offer", "");
    }
    // Both store banners share a type; data tells them apart.
    add(Banner::Store, "coins", "1");
    add(Banner::Store, "chips", "2");
    return banners;
}

std::vector<Json> listMachines(const Account& account) {
    std::vector<Json> machines;
    for (const rules::Machine& machine : rules::kMachines) {
        if (!machine.isArena) {
            machines.push_back(describeMachine(machine.id, account).add("comingSoon", 0));
        }
    }
    for (const int id : kComingMachines) {
        machines.push_back(describeMachine(id, account).add("comingSoon", 1));
    }
    return machines;
}

} // namespace

Json describeMachine(int machineId, const Account& account) {
    return Json()
        .add("id", machineId)
        .add("lock", !isUnlocked(machineId, account))
        .add("unlockLevel", unlockLevel(machineId));
}

Reply describeHall(Request& request) {
    const Seconds now = request.world.seconds();
    const Seconds offerLeft = presentOffer(request.account, now);
    restBonuses(request.world.database, request.account.id);
    return Json()
        .add("profile", describeProfile(request, now))
        .add("loginAward", describeLoginAward(todaysLoginAward(request.account, now)))
        .add("specialOffer", describeOffer(offerLeft))
        .add("activity", Json().add("list", listBanners(request, offerLeft > 0)))
        .add("list", listMachines(request.account));
}

Reply giveChipBonus(Request& request) {
    const Seconds now = request.world.seconds();
    // Collected before the profile is described, so that the reply shows the account after the
    // bonus.
    const std::optional<int> chips = collectChipBonus(request.account, now);
    return chips ? Reply(describeProfile(request, now).add("awardChipCount", *chips)) : kBonusNotOpen;
}

Reply giveLoginAward(Request& request) {
    if (!collectLoginAward(request.account, request.world.seconds())) {
        return kNothingToCollect;
    }
    // The whole balance, not the size of the award.
    return Json().add("chip", request.account.chips);
}

Reply describeNextUnlock(Request& request) {
    const int level = request.account.level;
    if (level >= kHighestLevel) {
        return describeLevelUp({}).add("unlockLevel", 0);
    }
    // Finds the first unlock strictly above the level, which needs kUnlocks sorted by level. With
    // unlocks at 5 and 10, a player at 5 gets 10; a player at 12 gets 13, since no unlock is left
    // and the next level stands in. The check above keeps that within kHighestLevel.
    const auto unlock = std::ranges::upper_bound(kUnlocks, level, {}, &Unlock::level);
    const int nextLevel = unlock != kUnlocks.end() ? unlock->level : level + 1;
    return describeLevelUp(levelUpTo(nextLevel)).add("unlockLevel", nextLevel);
}

} // namespace server
