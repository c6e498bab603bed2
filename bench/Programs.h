#pragma once

// The figures that need a process of their own. Each is the median of a few runs.

namespace bench {

struct Yardstick {
    double startMs;
    double frameMs;
    double peakMb;
};

/// From the start of the game's process, with a stored account and its built-in server.
struct Start {
    double firstFrameMs;
    double hallMs;
};

[[nodiscard]] Yardstick measureYardstick();
[[nodiscard]] Start measureStart();

} // namespace bench
