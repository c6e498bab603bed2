#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/graphics/Image.h"

namespace engine {

/// A picture that the renderer can draw with.
class Texture : public Object {
public:
    [[nodiscard]] static Texture* fromImage(Image image);

    [[nodiscard]] Size size() const;
};

} // namespace engine
