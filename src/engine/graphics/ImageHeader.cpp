/*
 * Tells a picture's format and size from its bytes without decoding it. read() goes by the
 * signature; PNG and packed textures have their sides at fixed places, while JPEG and TIFF must be
 * searched. The sides then pass through checked(), and the bytes are read through Numbers, so a
 * size cut off by the end of the file comes out as 0 and is refused.
 */
#include "engine/graphics/ImageHeader.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "engine/graphics/Image.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Format = ImageHeader::Format;

/// Reads unsigned numbers from untrusted bytes. What lies beyond their end is 0.
struct Numbers {
    std::string_view bytes;
    std::endian order;

    [[nodiscard]] std::uint32_t at(std::size_t offset, std::size_t length) const {
        // The second test subtracts, because offset + length could wrap round for a huge offset.
        if (offset > bytes.size() || length > bytes.size() - offset) {
            return 0;
        }
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < length; ++index) {
            // Picks the most significant byte first: the bytes 01 02 give 0x0102 in big order and
            // 0x0201 in little.
            const std::size_t place = order == std::endian::big ? index : length - 1 - index;
            value = value << 8U | static_cast<std::uint8_t>(bytes[offset + place]);
        }
        return value;
    }
};

std::optional<ImageHeader> checked(Format format, std::uint32_t width, std::uint32_t height) {
    // Compared while still unsigned, so that a huge value cannot turn negative in the casts below
    // and pass as small.
    if (std::min(width, height) == 0 || std::max(width, height) > Image::kMaxSide) {
        return std::nullopt;
    }
    return ImageHeader{format, static_cast<int>(width), static_cast<int>(height)};
}

/// Walks the segments up to the start of the frame. It refuses the stray bytes that a decoder would skip, since those
/// could lead the two to different frames.
std::optional<ImageHeader> readJpeg(const Numbers& numbers) {
    constexpr std::uint32_t kMarker = 0xFF;
    const auto startsFrame = [](std::uint32_t kind) {
        return kind >= 0xC0 && kind <= 0xCF && kind != 0xC4 && kind != 0xC8 && kind != 0xCC;
    };
    // False for D0 to DA, which ends the walk: DA leads into the compressed data, and the others
    // have no length to skip by.
    const auto hasLength = [](std::uint32_t kind) { return kind >= 0xC0 && (kind < 0xD0 || kind > 0xDA); };

    for (std::size_t offset = 2; numbers.at(offset, 1) == kMarker;) {
        const std::uint32_t kind = numbers.at(offset + 1, 1);
        if (startsFrame(kind)) {
            // The segment's length and the sample precision come first, so the height is at 5 and
            // the width at 7.
            return checked(Format::Jpeg, numbers.at(offset + 7, 2), numbers.at(offset + 5, 2));
        }
        if (!hasLength(kind)) {
            break;
        }
        // A repeated FF is filler, passed one byte at a time. Otherwise the length, which counts
        // its own two bytes, leads to the next marker: 16 at offset 2 gives 2 + 2 + 16 = 20.
        offset += kind == kMarker ? 1 : 2 + numbers.at(offset + 2, 2);
    }
    return std::nullopt;
}

/// The largest value that the first directory gives the tag; a value of an unusual type counts as absurd.
std::uint32_t tiffValue(const Numbers& numbers, std::uint32_t tag) {
    constexpr std::size_t kEntryLength = 12;
    constexpr std::uint32_t kShort = 3;
    constexpr std::uint32_t kLong = 4;

    const std::size_t directory = numbers.at(4, 4);
    // Taking the largest keeps a small duplicate entry from hiding an oversized one.
    std::uint32_t largest = 0;
    for (std::size_t index = 0; index < numbers.at(directory, 2); ++index) {
        const std::size_t entry = directory + 2 + index * kEntryLength;
        if (numbers.at(entry, 2) == tag) {
            const std::uint32_t type = numbers.at(entry + 2, 2);
            const bool isUsual = type == kShort || type == kLong;
            // A short fills only the first two of the four value bytes. Read as four in big order,
            // 640 would become 640 * 65536.
            largest = std::max(largest, isUsual ? numbers.at(entry + 8, type == kShort ? 2 : 4) : UINT32_MAX);
        }
    }
    return largest;
}

std::optional<ImageHeader> readTiff(const Numbers& numbers) {
    constexpr std::uint32_t kWidth = 256;
    constexpr std::uint32_t kHeight = 257;
    constexpr std::uint32_t kTileWidth = 322;
    constexpr std::uint32_t kTileHeight = 323;

    // An untiled picture lacks these tags and gives 0, which passes.
    if (std::max(tiffValue(numbers, kTileWidth), tiffValue(numbers, kTileHeight)) > Image::kMaxSide) {
        return std::nullopt;
    }
    return checked(Format::Tiff, tiffValue(numbers, kWidth), tiffValue(numbers, kHeight));
}

} // namespace

std::optional<ImageHeader> ImageHeader::read(std::string_view bytes) {
    const Numbers big{bytes, std::endian::big};
    const Numbers little{bytes, std::endian::little};
    // The suffix keeps the zero bytes from ending the literal early. Matching through the IHDR
    // name makes sure that the width is at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG\r\n\x1A\n\0\0\0\rIHDR"sv)) {
        return checked(Format::Png, big.at(16, 4), big.at(20, 4));
    }
    if (bytes.starts_with("LTEX")) {
        return checked(Format::Packed, little.at(4, 4), little.at(8, 4));
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return readJpeg(big);
    }
    if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv)) {
        return readTiff(bytes.front() == 'I' ? little : big);
    }
    return std::nullopt;
}

} // namespace engine
