/*
 * Plays music and effects through the audio device as the stored settings allow. Music that is
 * switched off is paused rather than stopped, so it can resume; effects that are switched off are
 * not started at all. Ids of looping effects are collected under a mutex, so that they can be
 * stopped together.
 */
#include "core/platform/AudioManager.h"

#include "core/storage/SettingManager.h"
#include "engine/audio/AudioDevice.h"

namespace lumora {

using engine::audio;

void AudioManager::playBackgroundMusic(std::string_view file, bool loop) {
    const bool isOn = SettingManager::getInstance()->isMusicOn(); // First, or a blip would be heard while it is read.
    audio().playMusic(file, loop);
    if (!isOn) {
        audio().pauseMusic();
    }
}

void AudioManager::stopBackgroundMusic() {
    audio().stopMusic();
}

void AudioManager::switchMusic(bool on) {
    SettingManager::getInstance()->switchMusic(on);
    if (on) {
        audio().resumeMusic();
    } else {
        audio().pauseMusic();
    }
}

unsigned AudioManager::playEffect(std::string_view file, bool loop) {
    if (!SettingManager::getInstance()->isEffectOn()) {
        return 0;
    }
    const unsigned id = audio().playEffect(file, loop);
    // Only loops are remembered, since a single effect ends by itself.
    if (loop) {
        const std::scoped_lock lock(_mutex);
        _loopEffectIds.push_back(id);
    }
    return id;
}

void AudioManager::stopAllLoopEffects() {
    const std::scoped_lock lock(_mutex);
    for (const unsigned id : _loopEffectIds) {
        audio().stopEffect(id);
    }
    _loopEffectIds.clear();
}

void AudioManager::switchEffect(bool on) {
    SettingManager::getInstance()->switchEffect(on);
    // Effects that play once are left to run out. Switching back on does not restart the loops, as
    // their ids are gone.
    if (!on) {
        stopAllLoopEffects();
    }
}

void stopSceneSounds() {
    AudioManager::getInstance()->stopAllLoopEffects();
    AudioManager::getInstance()->stopBackgroundMusic();
}

} // namespace lumora
