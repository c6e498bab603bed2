/*
 * Writes an image as a PNG with a single IDAT chunk. The pixels go through filteredRows() and
 * deflated() before chunk() wraps them in length, type and checksum. Without alpha, three of each
 * pixel's four bytes are taken and the fourth is skipped.
 */
#include <zlib.h>

#include "engine/graphics/Image.h"

namespace engine {
namespace {

const Bytef* zlibBytes(const std::string& bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

// Gives the low 32 bits, most significant byte first: 640 becomes 00 00 02 80.
std::string bigEndian(std::size_t number) {
    return {static_cast<char>(number >> 24U), static_cast<char>(number >> 16U), static_cast<char>(number >> 8U),
            static_cast<char>(number)};
}

std::string chunk(const char* type, const std::string& data) {
    const std::string body = type + data;
    // The length counts the data alone, but the checksum covers the type as well.
    return bigEndian(data.size()) + body + bigEndian(crc32_z(0, zlibBytes(body), body.size()));
}

/// Each byte is stored as its difference from the pixel to the left, which packs gradients well.
std::string filteredRows(const Image& image, int channelCount) {
    constexpr char kSubtractLeft = 1;
    std::string rows;
    rows.reserve(image.pixels.size() + image.height);
    const std::uint8_t* pixel = image.pixels.data();
    for (int y = 0; y < image.height; ++y) {
        rows += kSubtractLeft;
        for (int x = 0; x < image.width; ++x, pixel += Image::kBytesPerPixel) {
            for (int channel = 0; channel < channelCount; ++channel) {
                // The difference wraps at 256: 3 after 250 is stored as 9, and 250 + 9 wraps back
                // to 3. A row's first pixel is measured from 0.
                rows += static_cast<char>(pixel[channel] - (x > 0 ? pixel[channel - Image::kBytesPerPixel] : 0));
            }
        }
    }
    return rows;
}

std::string deflated(const std::string& bytes) {
    // This is the worst case, so the buffer suffices; compress2() then sets length to what it
    // used.
    uLongf length = compressBound(bytes.size());
    std::string packed(length, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, zlibBytes(bytes), bytes.size(), Z_BEST_SPEED);
    packed.resize(length);
    return packed;
}

} // namespace

std::string Image::encodePng(Channels channels) const {
    constexpr char kBitDepth = 8;
    constexpr char kColorType = 2;
    constexpr char kColorAndAlphaType = 6;

    const bool hasAlpha = channels == Channels::Rgba;
    const std::string form{kBitDepth, hasAlpha ? kColorAndAlphaType : kColorType, 0, 0, 0};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + form) +
           chunk("IDAT", deflated(filteredRows(*this, hasAlpha ? 4 : 3))) + chunk("IEND", {});
}

} // namespace engine
