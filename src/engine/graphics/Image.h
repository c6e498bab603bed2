#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture in memory: RGBA bytes with straight alpha, top row first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    /// PNG, JPEG, TIFF or a packed texture, told apart by content. Nothing for anything else, or an absurd size.
    [[nodiscard]] static std::optional<Image> decode(std::string_view bytes);

    enum class Channels { Rgb, Rgba };
    [[nodiscard]] std::string encodePng(Channels channels) const;
};

} // namespace engine
