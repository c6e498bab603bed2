#pragma once

#include <memory>

#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/Batch.h"

namespace engine {

class GlTexture final : public TextureStorage {
public:
    /// The batch may be waiting to draw with this texture. Once it has gone, so has the GL context.
    GlTexture(const TexturePixels& pixels, std::weak_ptr<Batch> batch);
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;
    ~GlTexture() override;

    [[nodiscard]] unsigned id() const { return _id; }
    /// It may be a little larger than the picture, which lies at its top left.
    [[nodiscard]] Size storedSize() const { return _storedSize; }
    void update(int left, int top, const TexturePixels& pixels) override;

private:
    std::weak_ptr<Batch> _batch;
    Size _storedSize;
    unsigned _id = 0;
};

} // namespace engine
