/*
 * Drives the audio front end mostly through a silent backend whose clock moves only when a test
 * steps it, so positions and endings are exact and nothing waits for real time. The fixture writes
 * short WAV files into a temporary folder and points the resource lookup there. Tests then play
 * clips by name and read the outcome from the backend's history, counts and loop tracks. The
 * platform tests instead choose an SDL driver through the environment before they create the audio
 * object.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/NullAudio.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/sound/WavWriter.h"

namespace {
// A sound folder of its own with a few clips of known lengths.
class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::OverrideGeneratedFolder(folder.Path());
        WriteClip("music", 2.0);
        WriteClip("hit", 0.5);
        WriteClip("click", 0.1);
        // Has a WAV-like start but no valid content, so the file is found and then fails to load.
        Files::WriteAtomic(folder / "sound/broken.wav", "RIFF....not a wave");
        audio.MakeCurrent();
    }
    // The override is global, so it is cleared for the tests that follow.
    void TearDown() override { Resources::OverrideGeneratedFolder({}); }

    void WriteClip(const std::string& name, double seconds) {
        // A constant signal is enough, since only the length matters: 0.5 s makes 22050 samples.
        const std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 44100), 1000);
        Files::WriteAtomic(folder / ("sound/" + name + ".wav"), WavWriter::Encode(samples, 44100));
    }
    // The cast holds because the fixture builds its audio object with this backend.
    NullAudio& Null() { return static_cast<NullAudio&>(audio.Backend()); }

    TempFolder folder;
    Audio audio{std::make_unique<NullAudio>()};
};

TEST_F(AudioTest, MusicLoopsAndKeepsItsPlaceWhileMuted) {
    audio.SetMusicVolume(0.5f);
    audio.PlayMusic("music");
    ASSERT_TRUE(audio.IsMusicPlaying());
    audio.Step(0.5);
    audio.SetMusicVolume(0);
    audio.Step(0.7);
    EXPECT_TRUE(audio.IsMusicPlaying());
    EXPECT_NEAR(audio.MusicPosition(), 1.2, 1e-9);
    audio.SetMusicVolume(0.5f);
    EXPECT_NEAR(audio.MusicPosition(), 1.2, 1e-9);  // only the volume changed
    EXPECT_FLOAT_EQ(Null().MusicVolume(), 0.5f);
    audio.Step(1.0);
    // 1.2 + 1.0 = 2.2 s, less one pass of the 2 s clip.
    EXPECT_NEAR(audio.MusicPosition(), 0.2, 1e-9);  // round the loop
    audio.StopMusic();
    EXPECT_FALSE(audio.IsMusicPlaying());
    EXPECT_EQ(Audio::Current(), &audio);
}

TEST_F(AudioTest, OneShotsOverlapAtTheirVolumeTimesTheEffectVolume) {
    audio.SetEffectVolume(0.5f);
    EXPECT_TRUE(audio.PlayOneShot("hit"));
    audio.Step(0.2);
    EXPECT_TRUE(audio.PlayOneShot("hit", 0.5f));
    EXPECT_TRUE(audio.PlayOneShot(audio.Clip("click"), 3.f));  // clamped to 1
    EXPECT_EQ(audio.Backend().PlayingEffects(), 3);
    audio.Step(0.2);
    // After 0.4 s the first hit has 0.1 s left and the second 0.3 s, while the 0.1 s click has
    // ended.
    EXPECT_EQ(audio.Backend().PlayingEffects(), 2);  // the click is over
    audio.Step(0.2);
    // The first hit has now had 0.6 s of its 0.5 s, the second only 0.4 s.
    EXPECT_EQ(audio.Backend().PlayingEffects(), 1);  // the first hit too

    const auto& history = Null().History();
    ASSERT_EQ(history.size(), 3u);
    EXPECT_EQ(history[0].clip, "hit");
    EXPECT_FLOAT_EQ(history[0].volume, 0.5f);
    // The shot's own 0.5 times the effect volume of 0.5.
    EXPECT_FLOAT_EQ(history[1].volume, 0.25f);
    EXPECT_EQ(history[2].clip, "click");
    EXPECT_FLOAT_EQ(history[2].volume, 0.5f);
    EXPECT_FALSE(history[2].music);
}

TEST_F(AudioTest, EffectsRunOutOfChannelsInsteadOfCuttingOthers) {
    // No step is taken inside the loop, so no clip ends and each play holds its channel.
    for (int i = 0; i < AudioBackend::EffectChannels; ++i) ASSERT_TRUE(audio.PlayOneShot("hit"));
    EXPECT_FALSE(audio.PlayOneShot("hit"));
    audio.Step(1);
    EXPECT_TRUE(audio.PlayOneShot("hit"));
}

TEST_F(AudioTest, ClipsLoadOnceAndKnowTheirLength) {
    const auto clip = audio.Clip("hit");
    ASSERT_TRUE(clip);
    // The same shared pointer comes back, so the file was not loaded again.
    EXPECT_EQ(audio.Clip("hit"), clip);
    EXPECT_DOUBLE_EQ(clip->Duration(), 0.5);
    EXPECT_EQ(clip->File(), Resources::SoundFolder() / "hit.wav");
}

TEST_F(AudioTest, MissingOrBrokenClipsWarnOncePerNameAndPlayNothing) {
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(audio.PlayOneShot("nothing"));
        EXPECT_FALSE(audio.PlayOneShot("broken"));
    }
    audio.PlayMusic("nothing");
    EXPECT_FALSE(audio.IsMusicPlaying());
    // Seven attempts on two bad names give two warnings. Music and effects share the record of
    // names already reported.
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
    EXPECT_TRUE(log.Has(LogType::Warning, "nothing"));
    EXPECT_TRUE(log.Has(LogType::Warning, "broken"));
    EXPECT_TRUE(Null().History().empty());
}

TEST(NullAudioTest, HistoryKeepsTheLatestPlays) {
    NullAudio null;
    const auto clip = std::make_shared<AudioClip>("tick", "tick.wav", 0.0);
    for (std::size_t i = 0; i < NullAudio::HistorySize + 5; ++i) {
        ASSERT_TRUE(null.PlayEffect(clip, 1));
        // Stepping past the zero-length clip frees its channel; otherwise the loop would run out
        // of channels.
        null.Step(0.01);
    }
    ASSERT_EQ(null.History().size(), NullAudio::HistorySize);
    // Sequence numbers start at 1. Five plays more than the history holds push out numbers 1 to 5,
    // so the oldest one left is 6.
    EXPECT_EQ(null.History().front().sequence, 6u);
    EXPECT_EQ(null.History().back().sequence, NullAudio::HistorySize + 5);
}

// Points SDL at one audio driver for the length of a test.
class AudioDriver {
public:
    explicit AudioDriver(const char* name) {
        // Copied into a string at once, because the pointer from getenv may not survive the setenv
        // call below.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) _old = old;
        setenv("SDL_AUDIODRIVER", name, 1);
    }
    // Restores the earlier value, or removes the variable if there was none, so that later tests
    // see the environment unchanged.
    ~AudioDriver() {
        if (_old)
            setenv("SDL_AUDIODRIVER", _old->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the variable a second time, possibly too early.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    std::optional<std::string> _old;
};

TEST(AudioPlatformTest, WithoutASoundDeviceItWarnsOnceAndPlaysSilently) {
    AudioDriver driver("no-such-driver");
    LogCapture log;
    const auto audio = Audio::ForPlatform(false);
    EXPECT_EQ(audio->Backend().Name(), "null");
    EXPECT_EQ(log.Count(LogType::Warning), 1u);

    const auto headless = Audio::ForPlatform(true);
    EXPECT_EQ(headless->Backend().Name(), "null");
    // Still the one warning from before: asking for headless audio is a choice, not a failure.
    EXPECT_EQ(log.Count(LogType::Warning), 1u);
}

TEST_F(AudioTest, TheMixerPlaysMusicAndOverlappingEffectsOnASilentDevice) {
    // Declared before the mixer so that it is destroyed after it, and the driver setting lasts as
    // long as the mixer.
    AudioDriver driver("dummy");
    auto mixer = Audio::ForPlatform(false);
    // Some systems lack this driver; the test is then skipped instead of failing.
    if (mixer->Backend().Name() != "sdl_mixer") GTEST_SKIP() << "no dummy audio driver";
    mixer->PlayMusic("music");
    EXPECT_TRUE(mixer->IsMusicPlaying());
    mixer->SetMusicVolume(0);
    EXPECT_TRUE(mixer->IsMusicPlaying());
    EXPECT_TRUE(mixer->PlayOneShot("hit"));
    EXPECT_TRUE(mixer->PlayOneShot("hit"));
    EXPECT_EQ(mixer->Backend().PlayingEffects(), 2);
    mixer->SetEffectVolume(0.2f);
    // Changing the volume must not stop effects that are already playing.
    EXPECT_EQ(mixer->Backend().PlayingEffects(), 2);
    mixer->StopMusic();
    EXPECT_FALSE(mixer->IsMusicPlaying());
}
// Two loop tracks sound at once, each at its own volume and clock, apart from the effects' volume.
TEST_F(AudioTest, LoopTracksPlayTogetherAtTheirOwnVolumes) {
    audio.SetEffectVolume(0.2f);
    ASSERT_TRUE(audio.PlayLoop(0, audio.Clip("music"), 0.8f));
    audio.Step(0.5);
    ASSERT_TRUE(audio.PlayLoop(1, audio.Clip("hit"), 0));
    audio.Step(0.75);
    audio.SetLoopVolume(1, 3);
    EXPECT_FLOAT_EQ(Null().LoopTrack(0).volume, 0.8f);
    // Track 0 ran through both steps, 0.5 + 0.75 s. Track 1 started after the first, so it has
    // 0.75 s, less one pass of its 0.5 s clip.
    EXPECT_NEAR(Null().LoopTrack(0).position, 1.25, 1e-9);
    EXPECT_FLOAT_EQ(Null().LoopTrack(1).volume, 1) << "clamped";
    EXPECT_NEAR(Null().LoopTrack(1).position, 0.25, 1e-9) << "the 0.5 s clip went round once";
    audio.StopLoop(0);
    EXPECT_FALSE(audio.IsLoopPlaying(0));
    EXPECT_TRUE(audio.IsLoopPlaying(1));
    EXPECT_FALSE(audio.PlayLoop(2, audio.Clip("music"), 1)) << "no third track";
    // A clip that cannot be loaded is refused even though track 0 is free again.
    EXPECT_FALSE(audio.PlayLoop(0, audio.Clip("missing"), 1));
}
}  // namespace
