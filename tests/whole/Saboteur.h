#pragma once

#include <random>
#include <string>

#include "support/ServerLink.h"

namespace whole {

/// Repeatable choices.
class Dice {
public:
    explicit Dice(unsigned seed) : _generator(seed) {}

    [[nodiscard]] int below(std::size_t count) { return static_cast<int>(_generator() % count); }
    [[nodiscard]] bool oneIn(std::size_t count) { return below(count) == 0; }
    [[nodiscard]] auto pick(const auto& choices) { return choices[below(std::size(choices))]; }

private:
    std::mt19937 _generator;
};

/// For as long as it lives, replies and frames come late, fail, or arrive truncated, mistyped or with extreme numbers.
class Saboteur {
public:
    Saboteur(support::ServerLink& link, support::FakeServer& server, Dice& dice);
    ~Saboteur();

    /// Once a frame.
    void step();

private:
    void _spoilResponse(engine::HttpResponse& response);
    void _spoilText(std::string& json);
    void _replaceValue(std::string& json);

    support::ServerLink& _link;
    support::FakeServer& _server;
    Dice& _dice;
    int _stalledFrames = 0;
    std::string _lastFrame;
};

} // namespace whole
