#pragma once

#include "engine/graphics/gl/ClipStack.h"

namespace engine {

/// A driver builds each way of drawing when it is first used, which can take longer than a frame. This uses them all
/// right after the start, one to a frame, so that none stalls the game later.
class WarmUp {
public:
    /// Draws on one pixel, so it belongs before the frame is cleared. The very first frame is left alone.
    void step(Batch& batch, ClipStack& clips, unsigned anyTexture);

private:
    std::size_t _frames = 0;
};

} // namespace engine
