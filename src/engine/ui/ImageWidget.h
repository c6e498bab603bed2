#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/nodes/NineSlice.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A picture as a widget, placed by its centre. It takes the size of each picture until it is given one.
class ImageWidget : public Widget {
public:
    explicit ImageWidget(std::string_view file = {});

    /// The file that is shown now.
    [[nodiscard]] const std::string& picture() const;
    void setPicture(std::string_view file);
    void setDimPicture(std::string_view file);
    /// Stretches only `middle`, counted from the picture's top left, to fill the size.
    void setNineSlice(Rect middle, Size size);

    void setSize(Size size) override;
    void setBright(bool isBright) override;
    [[nodiscard]] std::string_view pictureName() const override { return picture(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    void drawPicture(Renderer& renderer, const DrawState& state, Color tint);
    /// Also when the size has come from a new picture.
    virtual void onResized() {}

private:
    void _refresh();

    std::string _brightFile;
    std::string _dimFile;
    std::optional<Size> _givenSize;
    std::optional<Rect> _middle;
    Ref<NineSlice> _face; ///< No child, so that it stays when the children are removed.
};

} // namespace engine
