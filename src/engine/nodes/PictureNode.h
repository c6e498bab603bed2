#pragma once

#include "engine/graphics/Caches.h"
#include "engine/scene/Node.h"

namespace engine {

struct Paint;

/// A node that shows one picture in some way of its own, placed by its centre. A missing picture shows nothing.
class PictureNode : public Node {
public:
    [[nodiscard]] const SpriteFrame& spriteFrame() const { return _frame; }
    [[nodiscard]] std::string_view pictureName() const override { return _frame.name; }

    void setAdditive(bool isAdditive) { _isAdditive = isAdditive; }
    void setGrey(bool isGrey) { _isGrey = isGrey; }

protected:
    /// Starts as large as the frame.
    explicit PictureNode(SpriteFrame frame);

    /// Leaves the size as it is.
    void replaceFrame(SpriteFrame frame) { _frame = std::move(frame); }

    void draw(Renderer& renderer, const DrawState& state) override;
    virtual void drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const = 0;

private:
    SpriteFrame _frame;
    bool _isAdditive = false;
    bool _isGrey = false;
};

} // namespace engine
