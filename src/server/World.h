#pragma once

#include "server/Options.h"
#include "server/Random.h"
#include "server/economy/Gifts.h"
#include "server/store/Database.h"

namespace server {

/// What the API and the tables share.
struct World {
    Database database;
    Random random;
    std::function<Time()> now;
    Welcome welcome;

    [[nodiscard]] Seconds seconds() const { return std::chrono::floor<std::chrono::seconds>(now()).count(); }
};

} // namespace server
