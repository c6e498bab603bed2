/*
 * Gives the benchmark programs one clock and one way to sum up samples, so that their figures can
 * be compared.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <sys/resource.h>

namespace bench {

using Clock = std::chrono::steady_clock;

[[nodiscard]] inline double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// `share` runs from 0, the least, to 1, the greatest.
[[nodiscard]] inline double percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The position is rounded down: 100 samples at 0.99 give 98.01, thus index 98, the second
    // greatest. There must be at least one sample.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

[[nodiscard]] inline double median(std::vector<double> samples) {
    return percentile(std::move(samples), 0.5);
}

[[nodiscard]] inline double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

} // namespace bench
