#pragma once

// Texts that belong to one account and must not be read from the database: only their SHA-256 is kept.

#include <optional>

#include "server/economy/Account.h"
#include "server/store/Database.h"

namespace server {

enum class Secret { Token = 1, FacebookToken = 2, OrderId = 3 };

[[nodiscard]] std::optional<AccountId> ownerOf(Database& database, Secret kind, std::string_view secret);
[[nodiscard]] bool ownsAny(Database& database, Secret kind, AccountId account);
void keepSecret(Database& database, Secret kind, std::string_view secret, AccountId account);

/// A further token for the account, safe in URLs and JSON. Those of its other devices stay good.
[[nodiscard]] std::string issueToken(Database& database, AccountId account);

} // namespace server
