/*
 * Uploads premultiplied pictures as GL textures, enlarged by a copied edge where a side is a power
 * of two. Changing or deleting a texture first flushes the batch, since corners waiting there
 * refer to it by id and would otherwise be drawn with the new pixels or none. Once the batch is
 * gone, neither touches GL.
 */
#include "engine/graphics/gl/GlTexture.h"

#include <algorithm>
#include <bit>

#include <GLES2/gl2.h>

namespace engine {
namespace {

/// Software GL builds every way of drawing anew for sides that are powers of two, and stalls a frame to do so.
unsigned storedLength(float length) {
    auto stored = static_cast<unsigned>(length);
    // A loop, because 1 becomes 2, which is a power of two as well, and so ends at 3; 256 becomes
    // 257.
    while (std::has_single_bit(stored)) {
        ++stored;
    }
    return stored;
}

/// Repeats the last column and row, as sampling beyond the picture's edge would.
std::vector<std::uint8_t> extended(const TexturePixels& pixels, Size size) {
    const auto rowLength = static_cast<std::ptrdiff_t>(pixels.size.width) * Image::kBytesPerPixel;
    const int lastRow = static_cast<int>(pixels.size.height) - 1;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(static_cast<std::size_t>(size.width * size.height) * Image::kBytesPerPixel);
    for (int row = 0; row < static_cast<int>(size.height); ++row) {
        // A 2 by 2 picture stored as 3 by 3 takes its third row from row 1, and each row gets its
        // last pixel twice.
        const auto end = pixels.premultiplied.begin() + (std::min(row, lastRow) + 1) * rowLength;
        bytes.insert(bytes.end(), end - rowLength, end);
        for (int extra = static_cast<int>(size.width - pixels.size.width); extra > 0; --extra) {
            bytes.insert(bytes.end(), end - Image::kBytesPerPixel, end);
        }
    }
    return bytes;
}

} // namespace

GlTexture::GlTexture(const TexturePixels& pixels, std::weak_ptr<Batch> batch)
    : _batch(std::move(batch)), _storedSize(storedLength(pixels.size.width), storedLength(pixels.size.height)) {
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // Plain OpenGL ES 2 samples sides that are not powers of two only with clamped edges and a
    // filter without mipmaps. The default minifying filter uses mipmaps, so it has to be replaced.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(_storedSize.width),
                 static_cast<GLsizei>(_storedSize.height), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 _storedSize == pixels.size ? pixels.premultiplied.data() : extended(pixels, _storedSize).data());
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
