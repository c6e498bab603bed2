/*
 * Builds node actions on tween(): the begin function notes the node's state when its turn comes,
 * and the step it returns sets the node for a given progress. Most steps compute from that noted
 * start, so rounding does not pile up, but they overwrite what others do to the same property;
 * displace() is the exception. The steps keep a reference to the node, so they must not run after
 * it is gone.
 */
#include "engine/action/Tweens.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

Vec2 lerp(Vec2 from, Vec2 to, float t) {
    return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)};
}

/// Moves the node by offsetAt(progress) from where it started, keeping the moves that others make in between.
template <class Path>
Action displace(Seconds duration, Path offsetAt, Ease ease) {
    const auto begin = [offsetAt](Node& node) {
        return [&node, offsetAt, start = node.position(), last = node.position()](float t) mutable {
            // Whatever separates the node from the last position set here is someone else's move,
            // and the start shifts by it. If this set x = 10 and another action made it 15, the
            // start moves by 5.
            start = start + (node.position() - last);
            last = start + offsetAt(t);
            node.setPosition(last);
        };
    };
    return tween(duration, begin, ease);
}

Action fadeTo(Seconds duration, float opacity) {
    return tween(duration, [opacity](Node& node) {
        return [&node, opacity, from = static_cast<float>(node.opacity())](float t) {
            // Fades are linear, so the value stays between the two opacities and the narrowing
            // cast cannot wrap.
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, opacity, t))));
        };
    });
}

TweenStep turn(Node& node, float degrees) {
    return [&node, degrees, from = node.rotation()](float t) { node.setRotation(from + degrees * t); };
}

} // namespace

Action moveTo(Seconds duration, Vec2 position, Ease ease) {
    const auto begin = [position](Node& node) {
        return [&node, position, from = node.position()](float t) { node.setPosition(lerp(from, position, t)); };
    };
    return tween(duration, begin, ease);
}

Action moveBy(Seconds duration, Vec2 offset, Ease ease) {
    const auto straight = [offset](float t) { return offset * t; };
    return displace(duration, straight, ease);
}

Action jump(Seconds duration, float height, int jumps) {
    const auto arcs = [height, jumps](float t) {
        const float phase = std::fmod(t * static_cast<float>(jumps), 1.0f);
        // The parabola is 0 at both ends of a hop and peaks at the height in the middle: with two
        // jumps, t = 0.25 gives phase 0.5. At t = 1 the phase is 0 again, so the node lands.
        return Vec2(0, 4 * height * phase * (1 - phase));
    };
    return displace(duration, arcs, Ease::Linear);
}

Action curveTo(Seconds duration, Vec2 firstControl, Vec2 secondControl, Vec2 end) {
    return tween(duration, [=](Node& node) {
        return [=, &node, start = node.position()](float t) {
            const float u = 1 - t;
            // The four weights add up to 1; t = 0 gives the start and t = 1 the end.
            node.setPosition(start * (u * u * u) + firstControl * (3 * u * u * t) + secondControl * (3 * u * t * t) +
                             end * (t * t * t));
        };
    });
}

Action scaleTo(Seconds duration, float scale) {
    return tween(duration, [scale](Node& node) {
        return [&node, scale, from = node.scale()](float t) { node.setScale(lerp(from, {scale, scale}, t)); };
    });
}

Action rotateTo(Seconds duration, float degrees) {
    // The remainder lies between -180 and 180: from 350 to 10 degrees it is 20, so the node ends
    // at 370.
    return tween(duration,
                 [degrees](Node& node) { return turn(node, std::remainder(degrees - node.rotation(), 360.0f)); });
}

Action rotateBy(Seconds duration, float degrees, Ease ease) {
    const auto begin = [degrees](Node& node) { return turn(node, degrees); };
    return tween(duration, begin, ease);
}

Action flipBy(Seconds duration, Vec2 degrees) {
    return tween(duration, [degrees](Node& node) {
        return [&node, degrees, from = node.flip()](float t) { node.setFlip(from + degrees * t); };
    });
}

Action fadeIn(Seconds duration) {
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration) {
    return fadeTo(duration, 0);
}

Action blink(Seconds duration, int blinks) {
    return tween(duration, [blinks](Node& node) {
        return [&node, blinks, wasVisible = node.isVisible()](float t) {
            // Each blink hides the node for its first half and shows it for the second. The last
            // step restores the visibility found at the start, even if that was hidden.
            node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(blinks), 1.0f) >= 0.5f);
        };
    });
}

} // namespace engine
