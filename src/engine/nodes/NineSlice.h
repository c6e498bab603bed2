#pragma once

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

/// A picture that fills its size by stretching its middle, placed by its centre.
class NineSlice : public Node {
public:
    /// At the picture's own size.
    [[nodiscard]] static NineSlice* create(std::string_view file);
    /// `middle` is counted from the picture's top left.
    [[nodiscard]] static NineSlice* create(std::string_view file, Rect middle, Size size);

    /// Keeps the middle and the size.
    void setPicture(std::string_view file);
    [[nodiscard]] const std::string& picture() const;
};

} // namespace engine
