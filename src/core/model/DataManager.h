#pragma once

#include <string>

#include "core/Singleton.h"
#include "core/model/Account.h"
#include "core/model/Activity.h"
#include "core/model/Player.h"
#include "core/model/Products.h"
#include "core/model/Slot.h"

namespace lumora {

/// What is known about the current login, and the only way to the stored account. Main thread only.
class DataManager : public Singleton<DataManager> {
    LUMORA_PROPERTY(RefList<Player>, slotCompanions, SlotCompanions);
    /// Those who sat down while no table scene listened.
    LUMORA_PROPERTY(RefList<Player>, slotJoinedCompanions, SlotJoinedCompanions);
    LUMORA_PROPERTY(RefList<Slot>, arenaSlots, ArenaSlots);
    LUMORA_PROPERTY(RefList<Slot>, slots, Slots);
    LUMORA_PROPERTY(RefList<ChipProduct>, chipProducts, ChipProducts);
    LUMORA_PROPERTY(RefList<CoinProduct>, coinProducts, CoinProducts);
    LUMORA_PROPERTY(RefList<Activity>, activities, Activities);
    /// The last loading started from the start-up or the login.
    LUMORA_PROPERTY(bool, isReboot, IsReboot);

    virtual ~DataManager() = default;

    void init();

    /// Never null. Ask each time: a reload or a logout makes a new one.
    Account* fetchAccount(bool reload);
    void createAccount();
    void deleteAccount();

    // These two change the account in memory only when the stored one has changed.
    void updateAccountFbToken(const std::string& fbToken);
    void switchAccount(const std::string& id, const std::string& token, const std::string& fbToken);

    void addSlotJoinedCompanions(Player* player) { _slotJoinedCompanions.emplace_back(player); }

private:
    engine::Ref<Account> _account;
};

[[nodiscard]] inline Account& currentAccount() {
    return *DataManager::getInstance()->fetchAccount(false);
}

} // namespace lumora
