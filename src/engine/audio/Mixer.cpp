#include "engine/audio/Mixer.h"

#include <algorithm>

#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// The rate of the sound files. The mixer keeps it whatever the card prefers: resampling a file by itself would put a
// click where it loops.
constexpr int kSampleRate = 44'100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kAnyChannel = -1;
constexpr int kForever = -1;

/// The system's sound libraries complain on stderr about every card that they do not find.
class MutedStderr {
public:
    MutedStderr() {
        const int nowhere = ::open("/dev/null", O_WRONLY);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    ~MutedStderr() {
        ::dup2(_original, STDERR_FILENO);
        ::close(_original);
    }

private:
    int _original = ::dup(STDERR_FILENO);
};

bool openSoundCard() {
    const MutedStderr muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

/// Closes the file itself, which the mixer forgets when it does not know the format.
Mix_Chunk* decodeEffect(const char* path) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(SDL_RWFromFile(path, "rb"), &SDL_RWclose);
    return Mix_LoadWAV_RW(source.get(), 0);
}

/// What `decode` makes of the resource's path; null, and logged, when that is nothing.
auto* load(const std::string& file, auto decode) {
    const std::string path = files().require(file);
    auto* sound = path.empty() ? nullptr : decode(path.c_str());
    if (!sound && !path.empty()) {
        logBadResource(file, Mix_GetError());
    }
    return sound;
}

} // namespace

std::unique_ptr<Mixer> Mixer::open() {
    if (!openSoundCard()) {
        debugLog("playing without sound: %s", SDL_GetError());
        return nullptr;
    }
    Mix_AllocateChannels(kChannelCount);
    return std::unique_ptr<Mixer>(new Mixer);
}

Mixer::~Mixer() {
    _music.reset();
    _effects.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::playMusic(const std::string& file, bool loop) {
    _music.reset(load(file, &Mix_LoadMUS));
    if (_music) {
        Mix_PlayMusic(_music.get(), loop ? kForever : 1);
    }
}

Mix_Chunk* Mixer::_effect(const std::string& file) {
    const auto [entry, isNew] = _effects.try_emplace(file);
    if (isNew) {
        entry->second.reset(load(file, &decodeEffect));
    }
    return entry->second.get();
}

void Mixer::playEffect(unsigned id, const std::string& file, bool loop) {
    Mix_Chunk* effect = _effect(file);
    if (const int channel = effect ? Mix_PlayChannel(kAnyChannel, effect, loop ? kForever : 0) : -1; channel >= 0) {
        _lastIdOnChannel[static_cast<std::size_t>(channel)] = id;
    }
}

void Mixer::stopEffect(unsigned id) {
    if (const auto found = std::ranges::find(_lastIdOnChannel, id); found != _lastIdOnChannel.end()) {
        Mix_HaltChannel(static_cast<int>(found - _lastIdOnChannel.begin()));
    }
}

} // namespace engine
