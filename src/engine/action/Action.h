#pragma once

// An action is a value that describes a change over time; Node::run() plays it. One value may be played any number
// of times, on any nodes. "To" actions start from wherever the node is when their turn comes.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Time.h"

namespace engine {

class Node;

/// One playing of an action.
class Motion {
public:
    struct Context {
        Node& node;
        const bool& isCanceled; ///< Any callback may set it, after which nothing more may happen.
    };

    virtual ~Motion() = default;

    /// Once finished, returns the part of `elapsed` that it did not need.
    virtual std::optional<Seconds> advance(const Context& context, Seconds elapsed) = 0;
};

class Action {
public:
    explicit Action(std::function<std::unique_ptr<Motion>()> start) : _start(std::move(start)) {}

    [[nodiscard]] std::unique_ptr<Motion> start() const { return _start(); }

private:
    std::function<std::unique_ptr<Motion>()> _start;
};

enum class Ease { Linear, CubicOut, BounceOut, BackOut };

/// Is told how far a tween has come: from 0, and exactly 1 at the end.
using TweenStep = std::function<void(float progress)>;

/// The stuff of every timed action. `begin` runs when the action's turn comes and notes where the node starts.
[[nodiscard]] Action tween(Seconds duration, std::function<TweenStep(Node&)> begin, Ease ease = Ease::Linear);

[[nodiscard]] Action delay(Seconds duration);
[[nodiscard]] Action call(std::function<void()> callback);

/// Removal cancels the node's actions, this one's sequence too: nothing can follow it.
[[nodiscard]] Action removeSelf();

[[nodiscard]] Action sequence(std::vector<Action> steps);
[[nodiscard]] Action together(std::vector<Action> parts);
[[nodiscard]] Action forever(Action body);
/// Tells `step` how long each frame took, and never finishes.
[[nodiscard]] Action endlessly(std::function<void(Seconds elapsed)> step);

template <class... Rest>
[[nodiscard]] Action sequence(Action first, Rest... rest) {
    return sequence(std::vector<Action>{std::move(first), std::move(rest)...});
}

template <class... Rest>
[[nodiscard]] Action together(Action first, Rest... rest) {
    return together(std::vector<Action>{std::move(first), std::move(rest)...});
}

} // namespace engine
