#pragma once

#include <string_view>

#include "engine/nodes/PictureNode.h"

namespace engine {

/// Shows a share of a picture, placed by its centre. It starts at 0 %.
class ProgressNode : public PictureNode {
public:
    enum class Kind {
        Bar,    ///< Fills from the left.
        Radial, ///< Fills clockwise from the top.
    };

    ProgressNode(Kind kind, std::string_view file);

    void setPicture(std::string_view file);
    [[nodiscard]] float percent() const { return _percent; }
    /// Kept within 0 to 100.
    void setPercent(float percent);

protected:
    void drawPicture(Renderer& renderer, const Transform& toScene, const Paint& paint) const override;

private:
    Kind _kind;
    float _percent = 0;
};

/// For a ProgressNode, from its current percentage.
[[nodiscard]] Action progressTo(Seconds duration, float percent);

} // namespace engine
