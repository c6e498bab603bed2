#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Action.h"

namespace engine {

/// What one node has going on: its running actions and its timers.
class Agenda {
public:
    static constexpr int kUntagged = -1;

    /// Shared, so that a job can be canceled, and its node removed, from inside its own callback.
    class Job {
    public:
        virtual ~Job() = default;
        virtual void step(Seconds elapsed) = 0;
        bool isOver = false;
    };
    using Jobs = std::vector<std::shared_ptr<Job>>;

    Agenda() = default;
    Agenda(const Agenda&) = delete;
    Agenda& operator=(const Agenda&) = delete;
    ~Agenda() { cancelAll(); }

    void startAction(Node& node, const Action& action, int tag);
    void stopAction(int tag);
    void stopActions();

    /// Without an interval the timer fires once.
    void startTimer(std::string_view key, Seconds first, std::optional<Seconds> interval, std::function<void()> tick);
    void stopTimer(std::string_view key);

    void cancelAll();

    /// Appends what is to be stepped in this frame.
    void collect(Jobs& actions, Jobs& timers);

private:
    class RunningAction;
    class Timer;

    std::vector<std::shared_ptr<RunningAction>> _actions;
    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace engine
