#include "engine/ui/Layout.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/ui/LayoutNodes.h"

namespace engine {
namespace {

constexpr Seconds kFrameTime = 1.0s / 60;
constexpr int kPlayingTag = Agenda::kUntagged - 1; // Clear of the tags that users of the layout choose.

} // namespace

Layout* Layout::fromFile(std::string_view csbFile) {
    const LayoutValue file = LayoutValue::ofFile(csbFile);
    auto* layout = make<Layout>();
    layout->_file = csbFile;
    buildLayoutNodes(*layout, file["root"]);
    layout->_timeline = Timeline(file["timeline"], *layout);
    return layout;
}

void Layout::_keepStandIn(std::string_view name, Node* standIn) {
    logBadResource(_file, fmt::format("no \"{}\" of the expected type", name));
    _standIns.emplace_back(standIn);
}

void Layout::playOnce(int firstFrame, int lastFrame, std::function<void()> onLastFrame) {
    const Action sweep = _sweep(firstFrame, lastFrame);
    _play(firstFrame, onLastFrame ? sequence(sweep, call(std::move(onLastFrame))) : sweep);
}

void Layout::playLooped(int firstFrame, int lastFrame) {
    _play(firstFrame, forever(_sweep(firstFrame, lastFrame)));
}

void Layout::_play(int firstFrame, const Action& playing) {
    _timeline.show(static_cast<float>(firstFrame));
    stopAction(kPlayingTag);
    run(playing, kPlayingTag);
}

Action Layout::_sweep(int firstFrame, int lastFrame) {
    const auto first = static_cast<float>(firstFrame);
    const auto last = static_cast<float>(lastFrame);
    return tween(kFrameTime * (lastFrame - firstFrame), [this, first, last](Node&) {
        return [this, first, last](float progress) { _timeline.show(std::lerp(first, last, progress)); };
    });
}

} // namespace engine
