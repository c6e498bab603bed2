/*
 * Prepares images for drawing and passes them to the current renderer, which decides whether there
 * is any storage. The constructor and update() both give it premultiplied pixels, which from()
 * makes in place.
 */
#include "engine/graphics/Texture.h"

#include "engine/graphics/Renderer.h"

namespace engine {

TexturePixels TexturePixels::from(Image image) {
    constexpr unsigned kFull = 255;
    bool isOpaque = true;
    std::uint8_t* const end = image.pixels.data() + image.pixels.size();
    for (std::uint8_t* pixel = image.pixels.data(); pixel != end; pixel += Image::kBytesPerPixel) {
        if (const unsigned alpha = pixel[3]; alpha != kFull) {
            isOpaque = false;
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half of 255 rounds to the nearest: 200 at alpha 127 gives (25400 + 127) /
                // 255 = 100, where plain division gives 99.
                pixel[channel] = static_cast<std::uint8_t>((pixel[channel] * alpha + kFull / 2) / kFull);
            }
        }
    }
    return {image.size(), std::move(image.pixels), isOpaque};
}

Texture::Texture(const TexturePixels& pixels)
    : _size(pixels.size), _isOpaque(pixels.isOpaque), _storage(currentRenderer().store(pixels)) {}

Texture* Texture::fromImage(Image image) {
    const bool needsPixels = currentRenderer().needsPixels();
    return make<Texture>(needsPixels ? TexturePixels::from(std::move(image)) : TexturePixels{image.size()});
}

void Texture::update(int left, int top, Image part) {
    if (_storage) {
        const auto pixels = TexturePixels::from(std::move(part));
        // A part can end the opacity but not restore it, since clear pixels may remain elsewhere.
        _isOpaque = _isOpaque && pixels.isOpaque;
        _storage->update(left, top, pixels);
    }
}

} // namespace engine
