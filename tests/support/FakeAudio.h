#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What the player would have heard.
class FakeAudio {
public:
    /// How often the effect has been started.
    [[nodiscard]] int played(std::string_view file) const;
    /// The looping effects that have not been stopped.
    [[nodiscard]] std::vector<std::string> loops() const;
    /// Empty while the music is stopped or paused.
    [[nodiscard]] std::string music() const;
};

} // namespace support
