#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A particle system round its position. It removes itself when it has finished, which an endless one never does.
class Particles : public Node {
public:
    [[nodiscard]] static Particles* fromFile(std::string_view plistFile);
};

} // namespace engine
