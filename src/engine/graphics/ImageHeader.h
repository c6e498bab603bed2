#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace engine {

/// What a picture file says of itself before any pixel is decoded.
struct ImageHeader {
    enum class Format { Png, Jpeg, Tiff, Packed };

    /// Where a packed texture's zlib stream starts.
    static constexpr std::size_t kPackedLength = 12;

    Format format;
    int width;
    int height;

    /// Nothing for an unknown format, or for a side of 0 or above Image::kMaxSide.
    [[nodiscard]] static std::optional<ImageHeader> read(std::string_view bytes);
};

} // namespace engine
