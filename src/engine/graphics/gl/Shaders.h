#pragma once

#include <array>
#include <cstddef>

namespace engine {

enum class Shading {
    Plain,
    Textured,
    Grey,
    Mask, ///< Textured, but leaves out the pixels whose alpha is not above a threshold.
};

/// The programs, each compiled when it is first used. They end with the GL context.
class Shaders {
public:
    enum Attribute : unsigned { kPosition, kSource, kTint };

    void use(Shading shading, float alphaThreshold);

private:
    static constexpr std::size_t kCount = 4;

    std::array<unsigned, kCount> _programs{};
};

} // namespace engine
