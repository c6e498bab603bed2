#pragma once

#include <mutex>
#include <string_view>
#include <vector>

#include "core/Singleton.h"

namespace lumora {

/// Music and effects under the player's two switches.
class AudioManager final : public Singleton<AudioManager> {
public:
    /// With music off the track starts paused, so that switching music on plays it.
    void playBackgroundMusic(std::string_view file, bool loop);
    void stopBackgroundMusic();
    void switchMusic(bool on);

    /// Returns the effect's id, or 0 with effects off.
    unsigned playEffect(std::string_view file, bool loop);
    void stopAllLoopEffects();
    void switchEffect(bool on);

private:
    std::vector<unsigned> _loopEffectIds;
    std::mutex _mutex;
};

/// Plays an effect once.
inline void playSound(std::string_view file) {
    AudioManager::getInstance()->playEffect(file, false);
}

/// What a scene does on leaving: stops the looping effects and the music.
void stopSceneSounds();

} // namespace lumora
