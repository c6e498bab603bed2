#pragma once

#include <optional>

#include "server/World.h"

namespace server {

/// Runs one request as one transaction and returns its JSON envelope; nothing when no endpoint has that path.
[[nodiscard]] std::optional<std::string> answerRequest(World& world, std::string_view path, std::string_view body,
                                                       std::string_view baseUrl);

} // namespace server
