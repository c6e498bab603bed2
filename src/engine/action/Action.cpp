/*
 * Plays actions. An Action holds a factory, and each start() makes a fresh Motion with progress of
 * its own. advance() takes the frame's time and returns nothing while the motion runs, or the
 * unused time once it finishes; Sequence and Forever hand that rest to the next motion, so chained
 * actions do not lose time at frame borders. Callbacks may cancel the playing, so the composites
 * check isCanceled after each child's turn, before another child gets one.
 */
#include "engine/action/Action.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {
namespace {

using Actions = std::shared_ptr<const std::vector<Action>>;

float bounceOut(float t) {
    // Four arcs of one parabola, each a quarter as high as the one before.
    constexpr float kSpan = 2.75f;
    const float x = t * kSpan;
    const auto arc = [x](float center, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - center) * (x - center);
    };
    // Neighbouring arcs meet at 1: x = 2 gives 1 - 0.25 + 0.25. The second arc dips to 0.75 at its
    // center, and t = 1 lands on 1.
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float backOut(float t) {
    constexpr float kPull = 1.7f; // Overshoots by a tenth.
    const float rest = t - 1;
    // At t = 0 the bracket is -1, which gives 0; t = 0.5 already gives 1.0875, and t = 1 settles
    // on 1.
    return 1 + rest * rest * ((kPull + 1) * rest + kPull);
}

float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::CubicOut: return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::BounceOut: return bounceOut(t);
    case Ease::BackOut: return backOut(t);
    case Ease::Linear: break;
    }
    return t;
}

class Tween final : public Motion {
public:
    Tween(Seconds duration, std::function<TweenStep(Node&)> begin, Ease ease)
        : _duration(std::max(duration, Seconds::zero())), _begin(std::move(begin)), _ease(ease) {}

    std::optional<Seconds> advance(const Context& context, Seconds elapsed) override {
        // Begun here and not in the constructor, so that the node's state is read when the tween's
        // turn comes.
        if (!_step) {
            _step = _begin(context.node);
        }
        _elapsed += elapsed;
        // Time that falls short by no more than the tolerance counts as finished, which spares an
        // extra frame for a rounding error. A zero duration skips this branch, and with it the
        // division.
        if (_elapsed + kTimeTolerance < _duration) {
            _step(eased(_ease, static_cast<float>(_elapsed / _duration)));
            return std::nullopt;
        }
        // The end bypasses the easing, so the last step gets exactly 1.
        _step(1);
        // A finish within the tolerance would leave a negative rest, hence the clamp. A tween of 1
        // s that has had 1.25 s returns 0.25 s.
        return std::max(_elapsed - _duration, Seconds::zero());
    }

private:
    Seconds _duration;
    std::function<TweenStep(Node&)> _begin;
    Ease _ease;
    TweenStep _step;
    Seconds _elapsed{};
};

class Endless final : public Motion {
public:
    explicit Endless(std::function<void(Seconds)> step) : _step(std::move(step)) {}

    std::optional<Seconds> advance(const Context& /*context*/, Seconds elapsed) override {
        _step(elapsed);
        return std::nullopt;
    }

private:
    std::function<void(Seconds)> _step;
};

class Sequence final : public Motion {
public:
    explicit Sequence(Actions steps) : _steps(std::move(steps)) {}

    std::optional<Seconds> advance(const Context& context, Seconds elapsed) override {
        for (; _index < _steps->size(); ++_index) {
            if (!_current) {
                _current = (*_steps)[_index].start();
            }
            // One frame may cover several steps: with delays of 0.1 s and 0.3 s, a frame of 0.25 s
            // ends the first and gives the second 0.15 s.
            const auto rest = _current->advance(context, elapsed);
            if (!rest || context.isCanceled) {
                return std::nullopt;
            }
            elapsed = *rest;
            _current.reset();
        }
        // An empty sequence gives back all its time.
        return elapsed;
    }

private:
    Actions _steps;
    std::size_t _index = 0;
    std::unique_ptr<Motion> _current;
};

class Together final : public Motion {
public:
    explicit Together(const Actions& parts) {
        for (const Action& part : *parts) {
            _running.push_back(part.start());
        }
    }

    std::optional<Seconds> advance(const Context& context, Seconds elapsed) override {
        // The part that ends last decides the rest, so the smallest one counts. Without parts the
        // whole frame is returned.
        Seconds leastRest = elapsed;
        for (auto& part : _running) {
            if (const auto rest = part->advance(context, elapsed)) {
                leastRest = std::min(leastRest, *rest);
                // Only emptied here, because erasing would upset the loop; the null entries go
                // after it.
                part.reset();
            }
            if (context.isCanceled) {
                return std::nullopt;
            }
        }
        std::erase(_running, nullptr);
        return _running.empty() ? std::optional(leastRest) : std::nullopt;
    }

private:
    std::vector<std::unique_ptr<Motion>> _running;
};

class Forever final : public Motion {
public:
    // _body must stay declared before _current, which is started from it.
    explicit Forever(Action body) : _body(std::move(body)), _current(_body.start()) {}

    std::optional<Seconds> advance(const Context& context, Seconds elapsed) override {
        // A body of 0.1 s in a frame of 0.25 s ends twice, with rests of 0.15 s and 0.05 s, and
        // its third run goes on into the next frame.
        while (const auto rest = _current->advance(context, elapsed)) {
            _current = _body.start();
            if (context.isCanceled || *rest >= elapsed) { // A body that takes no time plays once a frame.
                break;
            }
            elapsed = *rest;
        }
        return std::nullopt;
    }

private:
    Action _body;
    std::unique_ptr<Motion> _current;
};

template <class Kind, class... Arguments>
Action actionOf(Arguments... arguments) {
    // The arguments are copied into each motion, not moved, because the factory may run again.
    return Action([... arguments = std::move(arguments)] { return std::make_unique<Kind>(arguments...); });
}

} // namespace

Action tween(Seconds duration, std::function<TweenStep(Node&)> begin, Ease ease) {
    return actionOf<Tween>(duration, std::move(begin), ease);
}

Action delay(Seconds duration) {
    return tween(duration, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    // With no duration the only step is the final one, so the callback runs once for each playing.
    return tween(0s, [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; });
}

Action removeSelf() {
    return tween(0s, [](Node& node) { return [&node](float) { node.remove(); }; });
}

Action sequence(std::vector<Action> steps) {
    return actionOf<Sequence>(std::make_shared<const std::vector<Action>>(std::move(steps)));
}

Action together(std::vector<Action> parts) {
    return actionOf<Together>(std::make_shared<const std::vector<Action>>(std::move(parts)));
}

Action endlessly(std::function<void(Seconds)> step) {
    return actionOf<Endless>(std::move(step));
}

Action forever(Action body) {
    return actionOf<Forever>(std::move(body));
}

} // namespace engine
