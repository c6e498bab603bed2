#pragma once

#include <string_view>

#include "engine/graphics/Caches.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, placed by its centre and as large as its frame. With a missing picture it is empty, never null.
class Sprite : public Node {
public:
    explicit Sprite(SpriteFrame frame = {});

    [[nodiscard]] static Sprite* fromFile(std::string_view file);
    /// From a sheet in the frame cache.
    [[nodiscard]] static Sprite* fromFrame(std::string_view name);
    [[nodiscard]] static Sprite* fromTexture(Texture* texture);

    [[nodiscard]] const SpriteFrame& spriteFrame() const { return _frame; }
    void setSpriteFrame(SpriteFrame frame);
    void setPicture(std::string_view file);
    void setAdditive(bool isAdditive) { _isAdditive = isAdditive; }
    void setGrey(bool isGrey) { _isGrey = isGrey; }

    [[nodiscard]] std::string_view pictureName() const override { return _frame.name; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame _frame;
    bool _isAdditive = false;
    bool _isGrey = false;
};

/// Plays the frames on a Sprite, which then shows its own frame again. Stopped early, it keeps the one it shows.
[[nodiscard]] Action animate(Animation animation);

} // namespace engine
