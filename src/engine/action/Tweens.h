#pragma once

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

[[nodiscard]] Action moveTo(Seconds duration, Vec2 position, Ease ease = Ease::Linear);

/// Adds to whatever else moves the node meanwhile.
[[nodiscard]] Action moveBy(Seconds duration, Vec2 offset, Ease ease = Ease::Linear);

/// Hops on the spot, `jumps` times within the duration.
[[nodiscard]] Action jump(Seconds duration, float height, int jumps = 1);

/// Along the cubic Bezier curve from the node's position. All points are in the parent's space.
[[nodiscard]] Action curveTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end);

[[nodiscard]] Action scaleTo(Seconds duration, float scale);

/// The shorter way round.
[[nodiscard]] Action rotateTo(Seconds duration, float degrees);
[[nodiscard]] Action rotateBy(Seconds duration, float degrees, Ease ease = Ease::Linear);

/// Turns the node about its x and y axes, like a tossed coin.
[[nodiscard]] Action flipBy(Seconds duration, Vec2 degrees);

[[nodiscard]] Action fadeIn(Seconds duration);
[[nodiscard]] Action fadeOut(Seconds duration);

/// Hides and shows the node `blinks` times, and leaves it as it found it.
[[nodiscard]] Action blink(Seconds duration, int blinks);

} // namespace engine
