#pragma once

#include <string_view>

#include "engine/nodes/PictureNode.h"

namespace engine {

/// A picture, placed by its centre and as large as its frame. With a missing picture it is empty, never null.
class Sprite : public PictureNode {
public:
    explicit Sprite(SpriteFrame frame = {}) : PictureNode(std::move(frame)) {}

    [[nodiscard]] static Sprite* fromFile(std::string_view file);
    /// From a sheet in the frame cache.
    [[nodiscard]] static Sprite* fromFrame(std::string_view name);
    [[nodiscard]] static Sprite* fromTexture(Texture* texture);

    void setSpriteFrame(SpriteFrame frame);
    void setPicture(std::string_view file);

protected:
    void drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const override;
};

/// Plays the frames on a Sprite, which then shows its own frame again. Stopped early, it keeps the one it shows.
[[nodiscard]] Action animate(Animation animation);

} // namespace engine
