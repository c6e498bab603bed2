#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/platform/View.h"

namespace engine {

/// A view without a window, which draws nothing. Its design resolution starts as its size.
class HeadlessView final : public View {
public:
    explicit HeadlessView(Size size) : _size(size) { setDesignResolution(size); }

    [[nodiscard]] Renderer& renderer() override { return _renderer; }

protected:
    [[nodiscard]] Size frameShape() const override { return _size; }

private:
    Size _size;
    Renderer _renderer;
};

} // namespace engine
