/*
 * Stands in for the sound hardware by writing down what it is asked to play. The engine owns the
 * device, which keeps its notes in the FakeAudio that installed it, so that object must outlive
 * the device.
 */
#include "support/FakeAudio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/io/Files.h"

namespace support {

class FakeAudio::Device final : public engine::AudioDevice {
public:
    explicit Device(FakeAudio& heard) : _heard(heard) {}

    void playMusic(std::string_view file, bool /*loop*/) override {
        _heard._music = engine::files().require(file).empty() ? "" : file;
        // The pause flag is kept apart from the file name, so without this, music started after a
        // pause would still count as silent.
        resumeMusic();
    }
    void pauseMusic() override { _heard._isMusicPaused = true; }
    void resumeMusic() override { _heard._isMusicPaused = false; }
    void stopMusic() override { _heard._music.clear(); }

    unsigned playEffect(std::string_view file, bool loop) override {
        if (engine::files().require(file).empty()) {
            // Ids of started effects begin at 1, so 0 stands for none.
            return 0;
        }
        ++_heard._timesPlayed[std::string(file)];
        ++_lastId;
        if (loop) {
            _heard._loops.emplace(_lastId, file);
        }
        return _lastId;
    }
    // Only loops are noted by id; for an effect that plays once this erases nothing.
    void stopEffect(unsigned id) override { _heard._loops.erase(id); }

private:
    FakeAudio& _heard;
    unsigned _lastId = 0;
};

void FakeAudio::install() {
    engine::setAudioDevice(std::make_unique<Device>(*this));
}

int FakeAudio::played(std::string_view file) const {
    const auto found = _timesPlayed.find(file);
    return found == _timesPlayed.end() ? 0 : found->second;
}

std::vector<std::string> FakeAudio::loops() const {
    std::vector<std::string> files;
    for (const auto& [id, file] : _loops) {
        files.push_back(file);
    }
    return files;
}

} // namespace support
