#pragma once

#include <string_view>

#include "engine/graphics/Caches.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a share of a picture, placed by its centre. It starts at 0 %.
class ProgressNode : public Node {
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

    [[nodiscard]] std::string_view pictureName() const override { return _frame.name; }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    Kind _kind;
    SpriteFrame _frame;
    float _percent = 0;
};

/// For a ProgressNode, from its current percentage.
[[nodiscard]] Action progressTo(Seconds duration, float percent);

} // namespace engine
