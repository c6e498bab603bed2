#pragma once

#include "engine/base/Geometry.h"

namespace engine {

/// The one finger on the screen, in the scene's space.
struct Touch {
    Vec2 location;
    Vec2 previous;
    Vec2 start;
};

enum class TouchPhase { Began, Moved, Ended, Canceled };

/// How a node takes part in touches.
enum class TouchMode {
    Ignore,
    Share,   ///< A touch that it claims is still offered to the nodes behind it.
    Swallow, ///< A touch that it claims goes no further.
};

enum class Key { Back, Backspace, Enter };

} // namespace engine
