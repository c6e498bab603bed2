/*
 * Puts the mixer behind a worker, so that calls only queue orders and return. The file check and
 * the numbering of effects stay on the caller's side. One chosen device serves the whole program,
 * with a silent one in its place while none is set.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/Mixer.h"
#include "engine/base/Worker.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

/// Gives the mixer its orders on a worker, so that no frame waits for a sound to be read and decoded.
class SoundCard final : public AudioDevice {
public:
    explicit SoundCard(std::unique_ptr<Mixer> mixer) : _mixer(std::move(mixer)) {}

    void playMusic(std::string_view file, bool loop) override { _order(&Mixer::playMusic, std::string(file), loop); }
    void pauseMusic() override { _order(&Mixer::pauseMusic); }
    void resumeMusic() override { _order(&Mixer::resumeMusic); }
    void stopMusic() override { _order(&Mixer::stopMusic); }

    unsigned playEffect(std::string_view file, bool loop) override {
        if (files().require(file).empty()) {
            return 0;
        }
        // The id is given before the worker tries to play, so it may name an effect that is never
        // heard. Counting starts at 1, which keeps 0 for failure.
        _order(&Mixer::playEffect, ++_lastId, std::string(file), loop);
        return _lastId;
    }
    void stopEffect(unsigned id) override { _order(&Mixer::stopEffect, id); }

private:
    void _order(auto operation, auto... arguments) {
        _worker.post(std::bind_front(operation, _mixer.get(), std::move(arguments)...));
    }

    std::unique_ptr<Mixer> _mixer;
    // Declared after the mixer to be destroyed before it, since queued orders hold a bare pointer
    // to the mixer.
    Worker _worker;
    unsigned _lastId = 0;
};

std::unique_ptr<AudioDevice>& chosenDevice() {
    static std::unique_ptr<AudioDevice> device;
    return device;
}

} // namespace

std::unique_ptr<AudioDevice> openAudioDevice() {
    if (auto mixer = Mixer::open()) {
        return std::make_unique<SoundCard>(std::move(mixer));
    }
    return std::make_unique<AudioDevice>();
}

AudioDevice& audio() {
    static AudioDevice silent;
    return chosenDevice() ? *chosenDevice() : silent;
}

void setAudioDevice(std::unique_ptr<AudioDevice> device) {
    chosenDevice() = std::move(device);
}

} // namespace engine
