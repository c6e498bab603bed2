#pragma once

#include "server/economy/Account.h"
#include "server/slots/Spin.h"
#include "server/store/Database.h"

namespace server {

[[nodiscard]] Bonus loadBonus(Database& database, AccountId account, int machineId);
void saveBonus(Database& database, AccountId account, int machineId, const Bonus& bonus);

/// For a player who is back in the hall: see `Bonus::isResting`.
void restBonuses(Database& database, AccountId account);

} // namespace server
