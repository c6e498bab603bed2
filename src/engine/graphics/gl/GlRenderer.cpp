/*
 * Turns scene quads and triangles into batch corners, choosing shading and blending by the paint.
 * Points go from the scene through the viewport to pixels, and from there to the range GL wants.
 * While maskClip runs its callback, the same draw methods pick the mask shader, so that they write
 * a shape to the stencil buffer. Until endFrame, the last corners may still be waiting in the
 * batch.
 */
#include "engine/graphics/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>

#include <GLES2/gl2.h>

#include "engine/graphics/gl/QuadFit.h"

namespace engine {
namespace {

/// From this many pixels on, leaving out blending or filtering saves more than a draw call of its own costs.
constexpr float kLargeQuad = 100 * 100;

// Scales the colour by the opacity along with alpha: red 200 at opacity 0.5 becomes 100, and alpha
// 128. Additive paint gets alpha 0, with which the blend function keeps all of what lies beneath.
Batch::Tint tintOf(const Paint& paint, float vertexOpacity = 1) {
    const float opacity = std::clamp(paint.opacity * vertexOpacity, 0.0f, 1.0f);
    const auto faded = [opacity](int channel) {
        return static_cast<std::uint8_t>(std::lrint(static_cast<float>(channel) * opacity));
    };
    return {faded(paint.color.red), faded(paint.color.green), faded(paint.color.blue),
            faded(paint.isAdditive ? 0 : UINT8_MAX)};
}

// Needs a paint with a texture. drawQuad asks only for the Textured shading, which _styleFor gives
// to no other paint.
bool isOpaque(const Paint& paint) {
    return paint.opacity >= 1 && !paint.isAdditive && paint.texture->isOpaque();
}

const GlTexture* textureOf(const Paint& paint) {
    return paint.texture ? static_cast<const GlTexture*>(paint.texture->storage()) : nullptr;
}

} // namespace

// Members are built in the order of their declaration: the batch exists before the white pixel
// that refers to it weakly, and goes after it, so that pixel's texture can still be deleted.
GlRenderer::GlRenderer(std::function<Viewport()> viewport)
    : _askViewport(std::move(viewport)),
      _viewport(_askViewport()),
      _white({{1, 1}, std::vector<std::uint8_t>(Image::kBytesPerPixel, UINT8_MAX)}, _batch) {}

void GlRenderer::beginFrame() {
    _viewport = _askViewport();
    glViewport(0, 0, static_cast<GLsizei>(_viewport.surface.width), static_cast<GLsizei>(_viewport.surface.height));
    // The warm-up draws in colour and leaves a scissor of one pixel. The clear therefore comes
    // after it, with the scissor off, as glClear obeys the scissor too.
    _warmUp.step(*_batch, _clips, _white.id());
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    _clips.reset(_viewport.area);
}

void GlRenderer::endFrame() {
    _batch->flush();
}

void GlRenderer::drawQuad(const Transform& toScene, Rect area, Rect source, const Paint& paint) {
    const Transform toPixels = _viewport.sceneToPixels() * toScene;
    const Rect shown = intersectionOf(boundsOf(toPixels, area), _clips.area());
    if (shown.isEmpty()) {
        return;
    }
    const QuadFit quad = QuadFit::of(toPixels, area, source, paint);
    Batch::Style style = _styleFor(paint);
    // WarmUp draws the variants without blending or filtering only outside a mask, so masked quads
    // keep the default style.
    if (style.shading == Shading::Textured && !_clips.isMasked() &&
        shown.size.width * shown.size.height >= kLargeQuad) {
        style.blends = !isOpaque(paint);
        style.filters = !quad.isPixelForPixel;
    }
    _batch->setStyle(style);
    const Batch::Tint tint = tintOf(paint);
    for (const std::size_t index : {0, 1, 2, 0, 2, 3}) {
        _batch->add(_corner(quad.corners[index], paint, tint));
    }
}

// The vertices must come in threes: the batch joins successive calls, so a leftover one would
// shift all triangles that follow in the same draw call.
void GlRenderer::drawTriangles(const Transform& toScene, std::span<const Vertex> vertices, const Paint& paint) {
    if (_clips.area().isEmpty()) {
        return;
    }
    const Transform toPixels = _viewport.sceneToPixels() * toScene;
    _batch->setStyle(_styleFor(paint));
    for (const Vertex& vertex : vertices) {
        _batch->add(_corner({toPixels(vertex.position), vertex.source}, paint, tintOf(paint, vertex.opacity)));
    }
}

Batch::Style GlRenderer::_styleFor(const Paint& paint) const {
    const GlTexture* texture = textureOf(paint);
    // Without a picture the white pixel stands in, so that the tint's alpha alone is held against
    // the threshold.
    if (_maskThreshold) {
        return {
            .shading = Shading::Mask, .texture = (texture ? *texture : _white).id(), .alphaThreshold = *_maskThreshold};
    }
    return texture ? Batch::Style{paint.isGrey ? Shading::Grey : Shading::Textured, texture->id()} : Batch::Style{};
}

// On a surface 1920 wide, x = 0 gives -1, 960 gives 0 and 1920 gives 1. The source is divided by
// the stored size, not the picture's: the right edge of a picture 256 wide, stored as 257, is
// 256/257.
Batch::Corner GlRenderer::_corner(const Vertex& inPixels, const Paint& paint, Batch::Tint tint) const {
    const Size surface = _viewport.surface;
    const GlTexture* stored = textureOf(paint);
    const Size texture = (stored ? *stored : _white).storedSize();
    return {{2 * inPixels.position.x / surface.width - 1, 2 * inPixels.position.y / surface.height - 1},
            {inPixels.source.x / texture.width, inPixels.source.y / texture.height},
            tint};
}

void GlRenderer::pushClip(Rect sceneArea) {
    _clips.push(snapped(boundsOf(_viewport.sceneToPixels(), sceneArea)));
}

void GlRenderer::maskClip(float alphaThreshold, const std::function<void()>& drawMask) {
    _maskThreshold = alphaThreshold;
    _clips.mask(drawMask);
    _maskThreshold.reset();
}

std::unique_ptr<TextureStorage> GlRenderer::store(const TexturePixels& pixels) {
    return std::make_unique<GlTexture>(pixels, _batch);
}

void GlRenderer::finish() {
    glFinish();
}

// Does not flush the batch, so corners still waiting are not in the image; call it after endFrame.
// Of three rows, the first and last are swapped and the middle one stays.
Image GlRenderer::capture() {
    const Rect area = _viewport.area;
    Image image{static_cast<int>(area.size.width), static_cast<int>(area.size.height)};
    const std::ptrdiff_t rowLength = std::ptrdiff_t{image.width} * Image::kBytesPerPixel;
    image.pixels.resize(rowLength * image.height);
    glReadPixels(static_cast<GLint>(area.origin.x), static_cast<GLint>(area.origin.y), image.width, image.height,
                 GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    for (int row = 0; row < image.height / 2; ++row) { // GL gives the bottom row first.
        const auto upper = image.pixels.begin() + row * rowLength;
        std::swap_ranges(upper, upper + rowLength, image.pixels.end() - (row + 1) * rowLength);
    }
    return image;
}

} // namespace engine
