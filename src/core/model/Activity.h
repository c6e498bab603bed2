#pragma once

#include <string>

#include "core/model/Property.h"

namespace lumora {

/// One banner of the hall.
class Activity : public Model<Activity> {
    LUMORA_PROPERTY(int, type, Type);
    LUMORA_PROPERTY(std::string, image, Image); ///< The picture's URL.
    LUMORA_PROPERTY(std::string, data, Data);
};

} // namespace lumora
