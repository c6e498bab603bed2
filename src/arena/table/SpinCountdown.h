#pragma once

#include <functional>

#include "engine/nodes/ProgressNode.h"
#include "engine/text/Label.h"

namespace lumora {

/// The dial that counts the seconds left for spinning, placed by its centre. Removing it calls the count off.
class SpinCountdown : public engine::Node {
public:
    explicit SpinCountdown(std::function<void()> onTimeUp) : _onTimeUp(std::move(onTimeUp)) {}
    bool init() override;

private:
    void _showSeconds(int secondsLeft);

    std::function<void()> _onTimeUp;
    engine::Label* _number = nullptr;
    engine::ProgressNode* _ring = nullptr;
};

} // namespace lumora
