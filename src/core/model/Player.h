#pragma once

#include <string>

#include "core/model/Property.h"

namespace lumora {

/// Another player: at a table, in a ranking, or behind a Facebook login.
class Player : public Model<Player> {
    LUMORA_PROPERTY(int, index, Index); ///< The seat, as the server counts them.
    LUMORA_PROPERTY(std::string, id, Id);
    LUMORA_PROPERTY(std::string, name, Name);
    LUMORA_PROPERTY(int, level, Level, 1);
    LUMORA_PROPERTY(int, chip, Chip);
    LUMORA_PROPERTY(int, coin, Coin);
    LUMORA_PROPERTY(int, like, Like);
    LUMORA_PROPERTY(std::string, avatar, Avatar); ///< The picture's URL.
};

} // namespace lumora
