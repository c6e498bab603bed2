#pragma once

#include <cstdint>
#include <random>

namespace server {

/// The source of every game of chance. One seed gives the same draws with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : _engine(seed) {}

    /// From 0 to `bound` - 1.
    [[nodiscard]] int below(std::size_t bound) { return static_cast<int>(_engine() % bound); }

    [[nodiscard]] const auto& oneOf(const auto& choices) { return choices[below(choices.size())]; }

private:
    std::mt19937_64 _engine;
};

} // namespace server
