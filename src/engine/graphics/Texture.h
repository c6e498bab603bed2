#pragma once

#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture made ready for a renderer, which any thread may do. For one that needs no pixels it holds none.
struct TexturePixels {
    Size size;
    std::vector<std::uint8_t> premultiplied; ///< RGBA, top row first.
    bool isOpaque = false;

    [[nodiscard]] static TexturePixels from(Image image);
};

/// A texture's pixels where its renderer keeps them. It may outlive the renderer.
class TextureStorage {
public:
    virtual ~TextureStorage() = default;

    virtual void update(int left, int top, const TexturePixels& pixels) = 0;
};

/// A picture that the renderer can draw with. It keeps no copy of the pixels.
class Texture : public Object {
public:
    explicit Texture(const TexturePixels& pixels);

    [[nodiscard]] static Texture* fromImage(Image image);

    [[nodiscard]] Size size() const { return _size; }
    [[nodiscard]] bool isOpaque() const { return _isOpaque; }
    /// Null under a renderer that needs no pixels.
    [[nodiscard]] const TextureStorage* storage() const { return _storage.get(); }

    /// Replaces a part, which must lie inside. What has been drawn already stays as it was, so a frame may be under
    /// way.
    void update(int left, int top, Image part);

private:
    Size _size;
    bool _isOpaque;
    std::unique_ptr<TextureStorage> _storage;
};

} // namespace engine
