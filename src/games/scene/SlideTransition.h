#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace lumora {

/// How a machine's scene comes and goes: the top bar and the console move first, and then the layer that holds the
/// machine crosses the screen from right to left. That layer starts one screen to the right.
class SlideTransition {
public:
    SlideTransition(engine::Node& bar, engine::Node& console, engine::Node& middle)
        : _bar(bar), _console(console), _middle(middle) {}

    void slideIn(std::function<void()> then);
    /// Cuts a slide-in short, which then never calls back. A scene leaves only once, so later calls do nothing.
    void slideOut(std::function<void()> then);
    /// From the moment slideOut() is asked for.
    [[nodiscard]] bool isLeaving() const { return _isLeaving; }

private:
    void _slide(float barY, float consoleY, float middleX, std::function<void()> then);

    engine::Node& _bar;
    engine::Node& _console;
    engine::Node& _middle;
    bool _isLeaving = false;
};

} // namespace lumora
