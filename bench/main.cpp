// The benchmark. It needs no display, and prints one "name value" line for each figure; the limits that the game is
// held to are in docs/contributing.md. What the figures were made from goes to stderr.

#include <cstdlib>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "Programs.h"
#include "Samples.h"
#include "Scenes.h"

namespace {

using namespace bench;

void report(std::string_view name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
}

FrameTimes described(std::string_view scene, FrameTimes times) {
    fmt::print(stderr, "{}: frames of {:.2f} ms, the longest {:.2f} ms; logic p99 {:.3f} ms\n", scene,
               median(times.finished), percentile(times.finished, 1), percentile(times.logic, 0.99));
    return times;
}

void measure() {
    const Yardstick yardstick = measureYardstick();
    fmt::print(stderr, "yardstick: frames of {:.2f} ms, the first after {:.0f} ms; {:.0f} MB\n", yardstick.frameMs,
               yardstick.startMs, yardstick.peakMb);
    const Start start = measureStart();

    Scenes scenes;
    const FrameTimes dialogs = described("dialogs", scenes.openDialogs());
    const FrameTimes spins = described("spins", scenes.endSpins());
    double frameMs = 0;
    double logicMs = 0;
    for (const FrameTimes& times : {described("hall", scenes.dragHall()), described("epic win", scenes.epicWin()),
                                    described("table", scenes.flyingCoins())}) {
        frameMs = std::max(frameMs, median(times.finished));
        logicMs = std::max(logicMs, percentile(times.logic, 0.99));
    }
    scenes.visitEveryScene();

    report("frame_ratio", frameMs / yardstick.frameMs);
    report("logic_p99_ms", logicMs);
    report("slowest_frame_ms", std::max(percentile(dialogs.finished, 1), percentile(spins.finished, 1)));
    report("start_ratio", start.firstFrameMs / yardstick.startMs);
    report("hall_ms", start.hallMs);
    report("peak_extra_mb", peakMegabytes() - yardstick.peakMb);
    report("growth_mb", scenes.growthMb());
}

} // namespace

int main() try {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    measure();
    return testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS; // The tour has then said where it got lost.
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
}
