#pragma once

#include <optional>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/gl/ClipStack.h"
#include "engine/graphics/gl/GlTexture.h"
#include "engine/graphics/gl/Viewport.h"
#include "engine/graphics/gl/WarmUp.h"

namespace engine {

/// Draws with the current OpenGL ES 2 context, which must have a stencil buffer and end right after it.
class GlRenderer final : public Renderer {
public:
    /// `viewport` is asked at the start of every frame.
    explicit GlRenderer(std::function<Viewport()> viewport);

    void beginFrame() override;
    void endFrame() override;

    void drawQuad(const Transform& toScene, Rect area, Rect source, const Paint& paint) override;
    void drawTriangles(const Transform& toScene, std::span<const Vertex> vertices, const Paint& paint) override;

    void pushClip(Rect sceneArea) override;
    void maskClip(float alphaThreshold, const std::function<void()>& drawMask) override;
    void popClip() override { _clips.pop(); }

    [[nodiscard]] float pixelsPerPoint() const override { return _viewport.pixelsPerPoint; }
    [[nodiscard]] bool needsPixels() const override { return true; }
    [[nodiscard]] std::unique_ptr<TextureStorage> store(const TexturePixels& pixels) override;

    void finish() override;
    [[nodiscard]] Image capture() override;

private:
    [[nodiscard]] Batch::Style _styleFor(const Paint& paint) const;
    [[nodiscard]] Batch::Corner _corner(const Vertex& inPixels, const Paint& paint, Batch::Tint tint) const;

    std::function<Viewport()> _askViewport;
    Viewport _viewport;
    std::shared_ptr<Batch> _batch = std::make_shared<Batch>();
    ClipStack _clips{*_batch};
    WarmUp _warmUp;
    GlTexture _white;                    ///< What a mask without a picture is drawn with.
    std::optional<float> _maskThreshold; ///< While a mask is being drawn.
};

} // namespace engine
