#pragma once

// A renderer takes a frame's shapes back to front, between beginFrame() and endFrame(). The base class draws nothing
// and keeps no pixels. A texture belongs to the renderer that was in use when it was made.

#include <functional>
#include <memory>
#include <span>

#include "engine/base/Color.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// What a shape is filled with.
struct Paint {
    const Texture* texture = nullptr; ///< None gives the plain colour.
    Color color;                      ///< Its alpha plays no part.
    float opacity = 1;
    bool isAdditive = false;
    bool isGrey = false; ///< The texture loses its colours.
    /// Clear pixels surround the source, so that filtering need not be kept from reaching beyond it.
    bool isPadded = false;
};

/// A corner of a triangle.
struct Vertex {
    Vec2 position;
    Vec2 source; ///< In pixels from the texture's top left.
    float opacity = 1;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() {}
    virtual void endFrame() {}

    /// Fills `area`, taken through `toScene`, with the `source` pixels of the texture, counted from its top left.
    /// An upright picture that is drawn at its own size in screen pixels is moved onto whole pixels.
    virtual void drawQuad(const Transform& /*toScene*/, Rect /*area*/, Rect /*source*/, const Paint& /*paint*/) {}
    /// Three vertices to a triangle.
    virtual void drawTriangles(const Transform& /*toScene*/, std::span<const Vertex> /*vertices*/,
                               const Paint& /*paint*/) {}

    /// Until the matching popClip(), only what lies in this part of the scene is drawn. Clips nest.
    virtual void pushClip(Rect /*sceneArea*/) {}
    /// Narrows the clip just pushed to where `drawMask` draws with an alpha above the threshold.
    virtual void maskClip(float /*alphaThreshold*/, const std::function<void()>& /*drawMask*/) {}
    virtual void popClip() {}

    /// Screen pixels to a design point, for text that is to stay sharp.
    [[nodiscard]] virtual float pixelsPerPoint() const { return 1; }

    /// When false, a picture's size is all that is worth loading.
    [[nodiscard]] virtual bool needsPixels() const { return false; }
    [[nodiscard]] virtual std::unique_ptr<TextureStorage> store(const TexturePixels& /*pixels*/) { return nullptr; }

    /// Blocks until all that has been drawn is really there.
    virtual void finish() {}
    /// The frame just drawn, without the bars round it.
    [[nodiscard]] virtual Image capture() { return {}; }
};

/// That of the director's view; without a view, one that draws nothing.
[[nodiscard]] Renderer& currentRenderer();

} // namespace engine
