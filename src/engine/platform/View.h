#pragma once

#include "engine/base/Geometry.h"

namespace engine {

class Renderer;

/// The surface that the game is shown on.
class View {
public:
    virtual ~View() = default;

    /// The fixed-width policy: the design's width always fills the frame, and the visible height follows the frame's
    /// aspect.
    void setDesignResolution(Size design) { _design = design; }
    [[nodiscard]] Size visibleSize() const {
        const Size frame = frameShape();
        return {_design.width, _design.width * frame.height / frame.width};
    }

    [[nodiscard]] virtual Renderer& renderer() = 0;

    /// Opens or closes the soft keyboard. A text field that is being edited lets go when it closes.
    virtual void setIMEKeyboardState(bool isOpen) { _isKeyboardOpen = isOpen; }
    [[nodiscard]] bool isKeyboardOpen() const { return _isKeyboardOpen; }

protected:
    /// Any size with the aspect of the area that is drawn on.
    [[nodiscard]] virtual Size frameShape() const = 0;

private:
    Size _design;
    bool _isKeyboardOpen = false;
};

} // namespace engine
