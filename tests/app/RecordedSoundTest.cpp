// One minute of the game played headless through SDL's disk audio driver, which writes what the
// sound device would have played to a file: the recording is measured, not just found. The music
// and the effects must both be heard, and each switch must change what comes out.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/audio/Audio.h"
#include "game/frame/ToolBox.h"
#include "game/frame/ToolsResolver.h"
#include "game/settings/Settings.h"
#include "game/sound/SoundManager.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {
constexpr int Rate = 44100;
constexpr int BytesPerFrame = 4;                    // 16-bit stereo, as the mixer opens the device
constexpr int WindowFrames = Rate / 20;             // 50 ms
constexpr double SettleSeconds = 1.0;               // the device's buffers after a change
constexpr double LoudWindow = 150;                  // RMS of a window that is heard (of 32767)

// Loudness of every 50 ms window of a stretch of the recording.
std::vector<double> WindowLoudness(const std::filesystem::path& file, std::uintmax_t from, std::uintmax_t to) {
    std::ifstream in(file, std::ios::binary);
    from += static_cast<std::uintmax_t>(SettleSeconds * Rate) * BytesPerFrame;
    from -= from % BytesPerFrame;
    std::vector<double> windows;
    if (to <= from) return windows;
    in.seekg(static_cast<std::streamoff>(from));
    std::vector<std::int16_t> samples(static_cast<std::size_t>(WindowFrames) * 2);
    for (std::uintmax_t at = from; at + samples.size() * 2 <= to; at += samples.size() * 2) {
        in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
        if (!in) break;
        double sum = 0;
        for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
        windows.push_back(std::sqrt(sum / static_cast<double>(samples.size())));
    }
    return windows;
}

double LoudShare(const std::vector<double>& windows) {
    if (windows.empty()) return 0;
    std::size_t loud = 0;
    for (double w : windows) loud += w > LoudWindow;
    return static_cast<double>(loud) / static_cast<double>(windows.size());
}

double Loudest(const std::vector<double>& windows) {
    double most = 0;
    for (double w : windows) most = std::max(most, w);
    return most;
}

class RecordedSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording.string().c_str(), 1);
        AppOptions options;
        options.headless = true;
        options.soundDevice = true;
        options.dataDir = (_dir / "data").string();
        session = std::make_unique<GameSession>(options);
    }
    void TearDown() override {
        session.reset();
        ToolBox::ResetForTests();
        ToolsResolver::ResetForTests();
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
    }
    // Plays `seconds` of game in real time with an effect every half second; returns where the
    // recording had got to at the end.
    std::uintmax_t Play(int seconds) {
        for (int half = 0; half < seconds * 2; ++half) {
            SoundManager::Play(Sound::hit1);
            session->StepFrames(30);
        }
        return std::filesystem::file_size(recording);
    }
    void Click(SettingsUpdateType type) { Settings::Instance()->Switch(type)->Update(); }

    LogCapture _quiet;
    TempFolder _dir;
    std::filesystem::path recording = _dir / "recording.raw";
    std::unique_ptr<GameSession> session;
};

TEST_F(RecordedSoundTest, AMinuteOfPlayHoldsTheMusicAndTheEffectsAndFollowsTheSwitches) {
    ASSERT_EQ(Audio::Current()->Backend().Name(), "sdl_mixer") << "the disk driver did not open";
    session->StepFrames(1);
    const std::uintmax_t start = std::filesystem::file_size(recording);
    const std::uintmax_t withMusic = Play(20);
    Click(SettingsUpdateType::Music);
    const std::uintmax_t effectsOnly = Play(20);
    Click(SettingsUpdateType::Sound);
    const std::uintmax_t silent = Play(20);

    const auto both = WindowLoudness(recording, start, withMusic);
    const auto effects = WindowLoudness(recording, withMusic, effectsOnly);
    const auto none = WindowLoudness(recording, effectsOnly, silent);
    ASSERT_GT(both.size(), 300u) << "about 19 s of recording";
    ASSERT_GT(effects.size(), 300u);
    ASSERT_GT(none.size(), 300u);
    // The music sounds all the time; the effects alone come and go with their rests between.
    EXPECT_GT(LoudShare(both), 0.9) << "music and effects";
    EXPECT_GT(Loudest(effects), 1000) << "the effects are heard without the music";
    EXPECT_GT(LoudShare(effects), 0.05);
    EXPECT_LT(LoudShare(effects), 0.8) << "no music under the effects";
    EXPECT_LT(Loudest(none), 5) << "both switched off: silence, though effects are still asked for";
}
}  // namespace
