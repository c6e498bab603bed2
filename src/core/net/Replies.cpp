/*
 * Copies fields of server JSON into the current account, or into a new Player. The account
 * functions differ in what a missing field does: chips, coins, level and XP fall back to the
 * present value, while the awards of a rise fall back to zero.
 */
#include "core/net/Replies.h"

#include "core/model/DataManager.h"

namespace lumora {

void takeChips(const Json& detail) {
    Account& account = currentAccount();
    // With 500 chips held, a reply without "chip" sets 500 again, while "chip": 0 really sets
    // zero.
    account.setChip(detail["chip"].asInt(account.getChip()));
}

void takeCoins(const Json& detail) {
    Account& account = currentAccount();
    account.setCoin(detail["coin"].asInt(account.getCoin()));
}

void takeLevel(const Json& detail) {
    Account& account = currentAccount();
    account.setLevel(detail["level"].asInt(account.getLevel()));
    account.setExp(detail["xp"].asInt(account.getExp()));
    account.setNextExp(detail["nextXp"].asInt(account.getNextExp()));
}

void takeProgress(const Json& detail) {
    takeLevel(detail);
    // These belong to one rise, so an earlier one's must not linger.
    Account& account = currentAccount();
    account.setAwardChip(detail["awardChip"].asInt());
    account.setAwardCoin(detail["awardCoin"].asInt());
    account.setUnlockSlotId(detail["unlockMachineId"].asInt());
}

Player* readPlayer(const Json& object) {
    Player* player = Player::create();
    player->setIndex(object["index"].asInt());
    // The id is a number in the JSON but text in Player, so a missing one becomes "0".
    player->setId(std::to_string(object["id"].asInt()));
    player->setName(object["name"].asText());
    player->setLevel(object["level"].asInt(player->getLevel()));
    player->setChip(object["chip"].asInt());
    player->setCoin(object["coin"].asInt());
    player->setLike(object["likeCount"].asInt());
    player->setAvatar(object["avatar"].asText());
    return player;
}

} // namespace lumora
