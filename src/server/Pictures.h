#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/economy/Account.h"

namespace server {

[[nodiscard]] std::string avatarUrl(std::string_view baseUrl, AccountId account);

/// `subject` is "offer", "coins", "chips" or a machine's id.
[[nodiscard]] std::string bannerUrl(std::string_view baseUrl, std::string_view subject);

/// The PNG file at a URL's path. Only plain names are looked up, so no path leaves the folder.
[[nodiscard]] std::optional<std::string> readPicture(const std::string& folder, std::string_view path);

} // namespace server
