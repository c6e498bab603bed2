#pragma once

#include <string>

#include "core/model/Property.h"

namespace lumora {

/// The sound switches as stored: "1" on, "0" off.
class Setting : public Model<Setting> {
    LUMORA_PROPERTY(std::string, music, Music, "1");
    LUMORA_PROPERTY(std::string, effect, Effect, "1");
};

} // namespace lumora
