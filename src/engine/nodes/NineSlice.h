#pragma once

#include <string_view>

#include "engine/nodes/PictureNode.h"

namespace engine {

/// A picture that fills its size by stretching its middle, placed by its centre.
class NineSlice : public PictureNode {
public:
    NineSlice(SpriteFrame frame, Rect middle) : PictureNode(std::move(frame)), _middle(middle) {}

    /// At the picture's own size.
    [[nodiscard]] static NineSlice* create(std::string_view file);
    /// `middle` is counted from the picture's top left; an empty one stands for the middle third.
    [[nodiscard]] static NineSlice* create(std::string_view file, Rect middle, Size size);

    /// Keeps the middle and the size.
    void setPicture(std::string_view file);
    [[nodiscard]] const std::string& picture() const { return spriteFrame().name; }

protected:
    void drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const override;

private:
    Rect _middle;
};

} // namespace engine
