#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// What the player would have heard. A sound file that does not exist is reported as a bad resource.
class FakeAudio {
public:
    /// Becomes the engine's audio device.
    void install();

    /// How often the effect has been started.
    [[nodiscard]] int played(std::string_view file) const;
    /// The looping effects that have not been stopped.
    [[nodiscard]] std::vector<std::string> loops() const;
    /// Empty while the music is stopped or paused.
    [[nodiscard]] std::string music() const { return _isMusicPaused ? "" : _music; }

    /// Starts played() from zero again.
    void clear() { _timesPlayed.clear(); }

private:
    class Device;

    std::map<std::string, int, std::less<>> _timesPlayed;
    std::map<unsigned, std::string> _loops;
    std::string _music;
    bool _isMusicPaused = false;
};

} // namespace support
