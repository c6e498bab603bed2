#pragma once

#include <string_view>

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
};

} // namespace engine
