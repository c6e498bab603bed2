#pragma once

#include <string>
#include <string_view>

#include "engine/base/Color.h"

namespace engine {

/// What a particle file says; assets/FORMATS.md explains the values.
struct ParticleRecipe {
    /// Each particle draws its own from value ± spread.
    struct Range {
        float value = 0;
        float spread = 0;
    };

    std::string texture;
    bool isAdditive = false;
    float duration = 0;
    float burst = 0;
    float rate = 0;
    Range life, x, y, direction, speed, startSize, rotation, spin;
    float gravity = 0;
    float drag = 0;
    float endSize = 0;
    Color startColor;
    Color endColor;
    float fadeIn = 0;
    float fadeOut = 0;

    /// Reads each file once. One that is missing or corrupt is logged by name, and emits nothing.
    [[nodiscard]] static const ParticleRecipe& of(std::string_view plistFile);
};

} // namespace engine
