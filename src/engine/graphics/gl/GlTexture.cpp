#include "engine/graphics/gl/GlTexture.h"

#include <GLES2/gl2.h>

namespace engine {

GlTexture::GlTexture(const TexturePixels& pixels, std::weak_ptr<Batch> batch) : _batch(std::move(batch)) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(pixels.size.width),
                 static_cast<GLsizei>(pixels.size.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.premultiplied.data());
}

GlTexture::~GlTexture() {
    if (const auto batch = _batch.lock()) {
        batch->flush();
        glDeleteTextures(1, &_id);
    }
}

void GlTexture::update(int left, int top, const TexturePixels& pixels) {
    if (const auto batch = _batch.lock()) {
        batch->flush();
        glBindTexture(GL_TEXTURE_2D, _id);
        glTexSubImage2D(GL_TEXTURE_2D, 0, left, top, static_cast<GLsizei>(pixels.size.width),
                        static_cast<GLsizei>(pixels.size.height), GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.premultiplied.data());
    }
}

} // namespace engine
