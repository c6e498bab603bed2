#pragma once

#include <string>

#include "core/net/Json.h"

namespace lumora {

/// The account that a login reply names.
struct Credentials {
    /// A reply without both must never reach the stored account.
    [[nodiscard]] static bool areIn(const Json& detail) {
        return detail["id"].isInt() && !detail["token"].asText().empty();
    }

    explicit Credentials(const Json& detail)
        : id(std::to_string(detail["id"].asInt())), token(detail["token"].asText()) {}

    std::string id;
    std::string token;
};

} // namespace lumora
