/*
 * Runs a twelve-second dial: init() queues one action sequence on the ring, in which each second
 * fills another twelfth and then updates the number. Number and ring take their colour from the
 * same table entry, so they change together.
 */
#include "arena/table/SpinCountdown.h"

#include <algorithm>
#include <array>

#include "engine/nodes/Sprite.h"

namespace lumora {

using namespace engine;

namespace {

constexpr int kSeconds = 12;
constexpr Vec2 kNumberOffset{2, 7};

struct Look {
    int mostSecondsLeft;
    const char* font;
    const char* ring;
};

// The most urgent first.
constexpr std::array kLooks{
    Look{3, "N-R-export.fnt", "Time-R.png"},
    Look{6, "N-Y-export.fnt", "Time-Y.png"},
    Look{kSeconds, "N-G-export.fnt", "Time-G.png"},
};

const Look& lookAt(int secondsLeft) {
    // Finds the first entry whose limit is not below the seconds left: 3 gives the R look, 4 the Y
    // look, 7 the G look. More than kSeconds would match no entry.
    return *std::ranges::lower_bound(kLooks, secondsLeft, {}, &Look::mostSecondsLeft);
}

} // namespace

bool SpinCountdown::init() {
    add(Sprite::fromFile("Time-bg.png"));
    _number = add(make<Label>(), kNumberOffset);
    _ring = add(make<ProgressNode>(ProgressNode::Kind::Radial, lookAt(kSeconds).ring));
    _showSeconds(kSeconds);

    std::vector<Action> steps;
    for (int passed = 1; passed <= kSeconds; ++passed) {
        steps.push_back(progressTo(1s, 100.0f * static_cast<float>(passed) / kSeconds));
        // The twelfth step has nothing left to show, so it reports the time-up instead of a zero.
        steps.push_back(call([this, left = kSeconds - passed] { left > 0 ? _showSeconds(left) : _onTimeUp(); }));
    }
    _ring->run(sequence(std::move(steps)));
    return true;
}

void SpinCountdown::_showSeconds(int secondsLeft) {
    const Look& look = lookAt(secondsLeft);
    _number->setBitmapFont(look.font);
    _number->setText(std::to_string(secondsLeft));
    _ring->setPicture(look.ring);
}

} // namespace lumora
