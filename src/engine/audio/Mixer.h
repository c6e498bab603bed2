#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include <SDL_mixer.h>

namespace engine {

/// The open sound card. Private to the audio device, and for one thread at a time.
class Mixer {
public:
    /// Null when there is no sound card.
    [[nodiscard]] static std::unique_ptr<Mixer> open();
    ~Mixer();

    void playMusic(const std::string& file, bool loop);
    void pauseMusic() { Mix_PauseMusic(); }
    void resumeMusic() { Mix_ResumeMusic(); }
    void stopMusic() { Mix_HaltMusic(); }

    /// An effect that finds every channel busy is not heard.
    void playEffect(unsigned id, const std::string& file, bool loop);
    void stopEffect(unsigned id);

private:
    static constexpr int kChannelCount = 48;

    struct Free {
        void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
        void operator()(Mix_Chunk* effect) const { Mix_FreeChunk(effect); }
    };

    Mixer() = default;

    /// Decoded on first use; null when that fails.
    [[nodiscard]] Mix_Chunk* _effect(const std::string& file);

    std::unique_ptr<Mix_Music, Free> _music;
    std::map<std::string, std::unique_ptr<Mix_Chunk, Free>> _effects;
    std::array<unsigned, kChannelCount> _lastIdOnChannel{};
};

} // namespace engine
