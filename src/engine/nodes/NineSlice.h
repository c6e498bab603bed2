#pragma once

#include <string_view>

#include "engine/graphics/Caches.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its size by stretching its middle, placed by its centre.
class NineSlice : public Node {
public:
    /// At the picture's own size.
    [[nodiscard]] static NineSlice* create(std::string_view file);
    /// `middle` is counted from the picture's top left; an empty one stands for the middle third.
    [[nodiscard]] static NineSlice* create(std::string_view file, Rect middle, Size size);

    /// Keeps the middle and the size.
    void setPicture(std::string_view file);
    [[nodiscard]] const std::string& picture() const { return _frame.name; }
    void setGrey(bool isGrey) { _isGrey = isGrey; }

    [[nodiscard]] std::string_view pictureName() const override { return _frame.name; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    SpriteFrame _frame;
    Rect _middle;
    bool _isGrey = false;
};

} // namespace engine
