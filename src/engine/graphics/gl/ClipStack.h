#pragma once

// Every clip is a scissor rectangle. One with a mask also takes the next level of the stencil buffer: a pixel is
// drawn where the buffer has reached the current level. The buffer is never cleared; a mask first wipes what earlier
// ones left in its own rectangle.

#include <functional>
#include <vector>

#include "engine/graphics/gl/Batch.h"

namespace engine {

class ClipStack {
public:
    explicit ClipStack(Batch& batch) : _batch(batch) {}

    // Areas are in whole pixels.
    void reset(Rect area);
    void push(Rect area);
    void mask(const std::function<void()>& drawMask);
    void pop();

    [[nodiscard]] Rect area() const { return _clips.back().area; }
    [[nodiscard]] bool isMasked() const { return _clips.back().level > 0; }

private:
    struct Clip {
        Rect area;
        int level = 0;
    };

    void _apply() const;

    Batch& _batch;
    std::vector<Clip> _clips;
};

} // namespace engine
