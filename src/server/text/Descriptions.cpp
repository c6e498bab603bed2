/*
 * Maps accounts, level-ups and spins to flat JSON objects, with member names that differ in places
 * from the field names, such as "chip" for chips.
 */
#include "server/text/Descriptions.h"

#include "server/Pictures.h"

namespace server {

Json describePlayer(const Account& account, std::string_view baseUrl) {
    return Json()
        .add("id", account.id)
        .add("name", account.name)
        .add("level", account.level)
        .add("chip", account.chips)
        .add("coin", account.coins)
        .add("likeCount", account.likes)
        .add("avatar", avatarUrl(baseUrl, account.id));
}

Json describeLevelUp(const LevelUp& levelUp) {
    return Json()
        .add("awardChip", levelUp.award.chips)
        .add("awardCoin", levelUp.award.coins)
        .add("unlockMachineId", levelUp.machineId);
}

// Starts from the object of the level-up, so its three members stand beside those of the spin and
// are not nested.
Json describeSpin(const Spin& spin, const LevelUp& levelUp, const Account& account) {
    return describeLevelUp(levelUp)
        .add("showResult", toText(spin.grid))
        .add("winSpinChip", spin.win)
        .add("level", account.level)
        .add("xp", account.xp)
        .add("nextXp", xpToLeave(account.level));
}

} // namespace server
