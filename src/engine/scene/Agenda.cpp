/*
 * Keeps a node's actions and timers as shared jobs. Stopping one sets its isOver flag, and collect
 * later erases the flagged jobs and appends the others to the caller's lists, to be stepped there.
 * Those lists share ownership, so a job that is canceled during its own step outlives the call.
 */
#include "engine/scene/Agenda.h"

#include <algorithm>

namespace engine {
namespace {

/// The jobs stay listed, and so alive, until the next frame's collecting.
void endWhere(const auto& jobs, auto matches) {
    for (const auto& job : jobs) {
        job->isOver = job->isOver || matches(*job);
    }
}

void collectLive(auto& jobs, Agenda::Jobs& live) {
    std::erase_if(jobs, [](const auto& job) { return job->isOver; });
    live.insert(live.end(), jobs.begin(), jobs.end());
}

constexpr auto kEveryJob = [](const Agenda::Job&) { return true; };

} // namespace

class Agenda::RunningAction final : public Job {
public:
    RunningAction(Node& node, const Action& action, int tag) : tag(tag), _node(node), _motion(action.start()) {}

    void step(Seconds elapsed) override {
        if (_motion->advance({_node, isOver}, elapsed)) {
            isOver = true;
        }
    }

    const int tag;

private:
    // Not owned. A job that is over must not be stepped, since its node may be gone.
    Node& _node;
    std::unique_ptr<Motion> _motion;
};

class Agenda::Timer final : public Job {
public:
    Timer(std::string_view key, Seconds first, std::optional<Seconds> interval, std::function<void()> tick)
        : key(key), _remaining(first), _interval(interval), _tick(std::move(tick)) {}

    void step(Seconds elapsed) override {
        _remaining -= elapsed;
        // What is left within the tolerance counts as due, so that rounding does not put a tick
        // off by a frame.
        if (_remaining > kTimeTolerance) {
            return;
        }
        if (_interval) {
            // The overshoot carries over: 0.1 s late with an interval of 1 s, the next tick is 0.9
            // s away. At 1.5 s late the sum is negative and becomes zero, so the timer fires at
            // the next step and the rest of the delay is forgotten.
            _remaining = std::max(_remaining + *_interval, Seconds::zero());
        } else {
            isOver = true;
        }
        _tick();
    }

    const std::string key;

private:
    Seconds _remaining;
    std::optional<Seconds> _interval;
    std::function<void()> _tick;
};

void Agenda::startAction(Node& node, const Action& action, int tag) {
    _actions.push_back(std::make_shared<RunningAction>(node, action, tag));
}

void Agenda::stopAction(int tag) {
    endWhere(_actions, [tag](const RunningAction& action) { return action.tag == tag; });
}

void Agenda::stopActions() {
    endWhere(_actions, kEveryJob);
}

void Agenda::startTimer(std::string_view key, Seconds first, std::optional<Seconds> interval,
                        std::function<void()> tick) {
    // A key has one live timer. The old one is flagged before the new one is listed, which would
    // otherwise match as well.
    stopTimer(key);
    _timers.push_back(std::make_shared<Timer>(key, first, interval, std::move(tick)));
}

void Agenda::stopTimer(std::string_view key) {
    endWhere(_timers, [key](const Timer& timer) { return timer.key == key; });
}

void Agenda::cancelAll() {
    // Flagged before the lists are cleared, because a caller's list may still hold these jobs in
    // the middle of a frame.
    endWhere(_actions, kEveryJob);
    endWhere(_timers, kEveryJob);
    // Off stage there is no next collecting, and a callback may hold the very node that holds it.
    _actions.clear();
    _timers.clear();
}

void Agenda::collect(Jobs& actions, Jobs& timers) {
    collectLive(_actions, actions);
    collectLive(_timers, timers);
}

} // namespace engine
