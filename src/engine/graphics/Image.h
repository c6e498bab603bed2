#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace engine {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Image {
    static constexpr int kBytesPerPixel = 4;
    /// The longest side that is decoded, which every graphics card can hold.
    static constexpr int kMaxSide = 4096;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// PNG, JPEG, TIFF or a packed texture, told apart by content. Nothing for anything else, or an absurd size.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);
    /// The size that decode() would give, from the header alone.
    [[nodiscard]] static std::optional<Size> measure(std::string_view bytes);

    [[nodiscard]] Size size() const { return {width, height}; }

    enum class Channels { Rgb, Rgba };
    [[nodiscard]] std::string encodePng(Channels channels) const;
};

} // namespace engine
