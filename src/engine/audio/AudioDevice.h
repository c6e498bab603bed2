#pragma once

#include <memory>
#include <string_view>

namespace engine {

/// One piece of music and any number of effects, by resource name. This base is the silent form.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    virtual void playMusic(std::string_view /*file*/, bool /*loop*/) {}
    virtual void pauseMusic() {}
    virtual void resumeMusic() {}
    virtual void stopMusic() {}

    /// Returns an id that is never used again, or 0 when nothing plays.
    virtual unsigned playEffect(std::string_view /*file*/, bool /*loop*/) { return 0; }
    virtual void stopEffect(unsigned /*id*/) {}
};

/// The sound card, or the silent form where there is none.
[[nodiscard]] std::unique_ptr<AudioDevice> openAudioDevice();

/// Silent until another device is set; null makes it so again.
[[nodiscard]] AudioDevice& audio();
void setAudioDevice(std::unique_ptr<AudioDevice> device);

} // namespace engine
