/*
 * Creates sprites from cached or given textures and keeps a sprite's size equal to its frame's
 * source. setPicture and animate both change the picture through setSpriteFrame, so the size
 * follows there too.
 */
#include "engine/nodes/Sprite.h"

#include "engine/graphics/Renderer.h"

namespace engine {

Sprite* Sprite::fromFile(std::string_view file) {
    return make<Sprite>(textureCache().frame(file));
}

Sprite* Sprite::fromFrame(std::string_view name) {
    return make<Sprite>(frameCache().get(name));
}

Sprite* Sprite::fromTexture(Texture* texture) {
    // A null texture gives an empty source, and so a sprite of no size.
    return make<Sprite>(SpriteFrame{.texture = texture, .source{{}, texture ? texture->size() : Size()}});
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    // Read first, because the next line moves the frame away.
    setSize(frame.source.size);
    replaceFrame(std::move(frame));
}

void Sprite::setPicture(std::string_view file) {
    setSpriteFrame(textureCache().frame(file));
}

void Sprite::drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const {
    renderer.drawQuad(toScene, {{}, size()}, spriteFrame().source, paint);
}

Action animate(Animation animation) {
    const auto frames = std::make_shared<const std::vector<SpriteFrame>>(std::move(animation.frames));
    return tween(animation.frameTime * frames->size(), [frames](Node& node) {
        auto& sprite = dynamic_cast<Sprite&>(node);
        return [&sprite, frames, own = sprite.spriteFrame()](float progress) {
            // With 4 frames, progress 0.5 gives index 2. Progress 1 gives 4, past the end, which
            // brings the sprite's own frame back.
            const auto index = static_cast<std::size_t>(progress * static_cast<float>(frames->size()));
            sprite.setSpriteFrame(index < frames->size() ? (*frames)[index] : own);
        };
    });
}

} // namespace engine
