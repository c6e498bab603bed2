/*
 * Turns the bytes of a picture file into RGBA pixels. decode() reads the header first and
 * allocates from its checked sides; then zlib or SDL_image fills that buffer, and a result of any
 * other size is refused. measure() stops after the header, so the two agree on the size.
 */
#include "engine/graphics/Image.h"

#include <memory>

#include <SDL_image.h>
#include <zlib.h>

#include "engine/graphics/ImageHeader.h"

namespace engine {
namespace {

using Format = ImageHeader::Format;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The stream has to fill the buffer exactly: uncompress() fails when there is more, and the
// comparison catches less. A picture of 2 by 2 must yield 16 bytes.
bool unpack(std::string_view stream, Image& image) {
    uLongf length = image.pixels.size();
    return uncompress(image.pixels.data(), &length, reinterpret_cast<const Bytef*>(stream.data()), stream.size()) ==
               Z_OK &&
           length == image.pixels.size();
}

/// Asks for one format's decoder by name, so that the library's many others never see outside bytes.
Surface loadSurface(std::string_view bytes, Format format) {
    [[maybe_unused]] static const int kStartedOnce = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG | IMG_INIT_TIF);
    const auto load = format == Format::Png ? IMG_LoadPNG_RW : format == Format::Jpeg ? IMG_LoadJPG_RW : IMG_LoadTIF_RW;
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return {stream ? load(stream.get()) : nullptr, SDL_FreeSurface};
}

/// A pixel that has the surface's colour key stays clear.
bool copyPixels(const Surface& source, Image& image) {
    if (!source || source->w != image.width || source->h != image.height) {
        return false;
    }
    // This surface borrows the vector's memory, so the blit writes straight into the image, and
    // freeing the surface leaves the pixels in place.
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels.data(), image.width, image.height, 0,
                                           image.width * Image::kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // With blending on, half-clear pixels would be mixed with the empty target instead of being
    // copied as they are.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    return SDL_BlitSurface(source.get(), nullptr, target.get(), nullptr) == 0;
}

} // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const auto header = ImageHeader::read(bytes);
    if (!header) {
        return std::nullopt;
    }
    Image image{header->width, header->height};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * kBytesPerPixel);
    const bool isDecoded = header->format == Format::Packed ? unpack(bytes.substr(ImageHeader::kPackedLength), image)
                                                            : copyPixels(loadSurface(bytes, header->format), image);
    return isDecoded ? std::optional(std::move(image)) : std::nullopt;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    const auto header = ImageHeader::read(bytes);
    return header ? std::optional(Size(header->width, header->height)) : std::nullopt;
}

} // namespace engine
