#pragma once

#include <optional>

#include "server/economy/Account.h"
#include "server/store/Database.h"

namespace server {

/// Takes an id for an account that the caller then fills and saves.
[[nodiscard]] Account createAccount(Database& database);

/// An account with id 0 when there is none.
[[nodiscard]] Account loadAccount(Database& database, AccountId id);

[[nodiscard]] std::optional<Account> accountOfToken(Database& database, std::string_view token);

void saveAccount(Database& database, const Account& account);

} // namespace server
