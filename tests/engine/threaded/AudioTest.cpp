// SDL's "disk" driver writes what the sound card would play to a file.

#include "engine/audio/AudioDevice.h"
#include "engine/io/Files.h"
#include "support/EngineTest.h"

using namespace engine;

// Tests listen to the mixer by reading the end of the file it writes. Each sound holds one
// constant level and the mix adds them up, so the last sample tells which sounds are playing.
class Audio : public support::EngineTest {
protected:
    static constexpr std::size_t kBytesPerSample = 4; // 16-bit stereo.

    void SetUp() override {
        EngineTest::SetUp();
        // Changing the environment while another thread reads it is undefined, and SDL reads these
        // variables when the device is opened, so they are set between the two.
        waitForOtherThreads();
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", _output().c_str(), 1);
        ::setenv("SDL_DISKAUDIODELAY", "1", 1);
        setAudioDevice(openAudioDevice());
    }

    /// A short sound of which every sample has that level, so that the level of a mix tells what is in it.
    void writeLevel(const std::string& name, char level) {
        // The length is passed because the header contains zero bytes, at which a plain literal
        // would end.
        const std::string header(
            "RIFF\x24\x10\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x44\xac\0\0\x10\xb1\x02\0\x04\0\x10\0"
            "data\0\x10\0\0",
            44);
        std::string samples;
        while (samples.size() < 0x1000) {
            // Low byte first, so a level from 0 to 127 is the value of the 16-bit sample itself.
            samples += {level, 0};
        }
        writeResource(name, header + samples);
    }

    [[nodiscard]] std::string played() const { return readFile(_output()).value_or(""); }

    [[nodiscard]] bool reaches(int level) {
        // The file keeps growing with what is played now, so its last sample is asked for again
        // until the mix has settled.
        return waitUntil([&] { return played().ends_with(std::string{static_cast<char>(level), 0}); }, 10s);
    }

private:
    static std::string _output() { return files().writableDirectory() + "played"; }
};

TEST_F(Audio, AnIdStopsItsOwnEffectAndNoOther) {
    writeLevel("short.wav", 64);
    writeLevel("one.wav", 1);
    const unsigned ended = audio().playEffect("short.wav", false);
    // The file may begin with silence, so the sound must be heard before waiting for 0 can mean
    // that it ended.
    ASSERT_TRUE(waitUntil([&] { return played().find(char{64}) != std::string::npos; }));
    ASSERT_TRUE(reaches(0));

    unsigned last = 0;
    for (int loop = 0; loop < 30; ++loop) {
        last = audio().playEffect("one.wav", true);
    }
    ASSERT_TRUE(reaches(30));
    // This sound is over, and whatever it used may by now serve one of the loops. Its old id must
    // not stop that one, nor may 0, which stands for no effect.
    audio().stopEffect(ended);
    audio().stopEffect(0);
    audio().stopEffect(last);
    writeLevel("ten.wav", 10);
    audio().playEffect("ten.wav", true);
    // 30 loops less one, plus 10. Had one of the other ids stopped a loop too, the level would be
    // 38 or less.
    EXPECT_TRUE(reaches(39));
}

TEST_F(Audio, MusicPausedAtItsStartResumesLaterAndIsReplacedByTheNext) {
    writeLevel("hall.wav", 8);
    writeLevel("arena.wav", 16);
    writeLevel("one.wav", 1);
    audio().playMusic("hall.wav", true);
    audio().pauseMusic();
    audio().playEffect("one.wav", true);
    // The music was paused before it could be heard, so only the effect's 1 is left.
    EXPECT_TRUE(reaches(1));
    audio().resumeMusic();
    EXPECT_TRUE(reaches(9));
    audio().pauseMusic();
    audio().playMusic("arena.wav", true);
    // New music plays although the old was paused, and replaces it: 16 + 1, not 8 more.
    EXPECT_TRUE(reaches(17));
    audio().stopMusic();
    audio().resumeMusic();
    // Resuming after a stop brings nothing back.
    EXPECT_TRUE(reaches(1));
}

TEST_F(Audio, AnMp3LoopsWithoutItsEncodersPadding) {
    const std::string tone = files().writableDirectory() + "tone.mp3";
    const std::string make = "sox -n -r 44100 -c 2 -b 16 " + tone + ".wav synth 0.5 sine 440 vol 0.5 && lame --quiet " +
                             tone + ".wav " + tone;
    // The test needs sox and lame on the machine and ends here without them.
    ASSERT_EQ(std::system(make.c_str()), 0);
    constexpr std::size_t kLoop = 22'050 * kBytesPerSample; // The half second.

    audio().playMusic(tone, true);
    std::string sound;
    ASSERT_TRUE(waitUntil([&] {
        sound = played();
        // Silence before the start is cut off. If there is nothing else yet, the search finds no
        // position and all is erased, so the wait goes on.
        sound.erase(0, sound.find_first_not_of('\0'));
        return sound.size() >= 3 * kLoop;
    }));
    // The first and the third round match only if each lasts exactly 22,050 samples; padding at
    // either end would shift the third.
    EXPECT_TRUE(sound.substr(0, kLoop) == sound.substr(2 * kLoop, kLoop));
}

TEST_F(Audio, OnlyMissingAndCorruptFilesAreLoggedByName) {
    for (const auto& built : std::filesystem::directory_iterator(installedResourceFolder("lumorastar") + "/sounds")) {
        audio().playEffect(built.path().string(), false);
    }
    writeResource("corrupt.mp3", "not a sound");
    for (const char* name : {"no-effect.mp3", "no-music.mp3", "corrupt.mp3"}) {
        expectBadResource(name);
    }
    // A missing effect is known at once and gives 0, while the corrupt file's complaint may come
    // later and is waited for.
    EXPECT_EQ(audio().playEffect("no-effect.mp3", false), 0u);
    audio().playMusic("no-music.mp3", true);
    audio().playEffect("corrupt.mp3", false);
    EXPECT_TRUE(waitUntil([this] { return logged("corrupt.mp3"); }));
}

TEST_F(Audio, WithoutACardItIsSilentAlsoOnStderr) {
    setAudioDevice(nullptr);
    // The sound exists, so the 0 below comes from the missing card and not from a missing file.
    writeLevel("one.wav", 1);
    ::setenv("SDL_AUDIODRIVER", "alsa", 1);
    ::setenv("AUDIODEV", "no-such-card", 1);
    // Capturing starts before the device is opened, since the sound library may itself print while
    // it looks for the card.
    testing::internal::CaptureStderr();
    EXPECT_EQ(openAudioDevice()->playEffect("one.wav", false), 0u);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
