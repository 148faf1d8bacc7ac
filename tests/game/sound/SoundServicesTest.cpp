/*
 * Checks what the sound, music and vibration services do when switches, volumes and zones change,
 * as seen from the silent audio back end. A click or a new volume goes through Settings to the
 * service, and the test then reads the result: single sounds from the play history, music from the
 * loop tracks. Music uses two tracks, 0 and 1, and swaps them at each zone change so that one can
 * fade in while the other fades out. No real time passes: fades move by StepFade and playing
 * positions by the audio's Step.
 */
#include "game/sound/SoundManager.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/audio/Audio.h"
#include "game/settings/Settings.h"
#include "game/sound/MusicManager.h"
#include "game/sound/Vibrator.h"
#include "tests/game/settings/SoundServicesFixture.h"

namespace {
class SoundServicesTest : public SoundServicesFixture {
protected:
    void SetUp() override {
        SoundServicesFixture::SetUp();
        // Each test therefore begins with music and sound on at 0.5 and vibration off.
        StartGame();
    }
    // Needs at least one earlier play, since it takes the last entry of the history.
    const NullAudio::Play& LastPlay() { return Null().History().back(); }
    void Click(SettingsUpdateType type) { Settings::Instance()->Switch(type)->Update(); }
    MusicManager& Music() { return *MusicManager::Instance(); }
    // Returns a copy of the track's state at this moment, so it has to be asked again after each
    // step or click.
    NullAudio::Loop Track(int track) { return Null().LoopTrack(track); }
};

// The first clip authored for the id plays, at the effects volume; an id without a clip is quiet.
TEST_F(SoundServicesTest, TheSoundPlayerPlaysTheFirstClipOfAnIdAtTheSwitchsVolume) {
    SoundManager::Play(Sound::hit1);
    // The fixture gives hit1 two clips, "hit1" and then "laser"; the first one wins.
    EXPECT_EQ(LastPlay().clip, "hit1");
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.5f);
    const auto before = Null().History().size();
    SoundManager::Play(Sound::none);
    SoundManager::Play(Sound::bow);
    EXPECT_EQ(Null().History().size(), before) << "no clip, no sound";

    Click(SettingsUpdateType::Sound);
    SoundManager::Play(Sound::craft);
    EXPECT_EQ(LastPlay().clip, "craft");
    // Unlike an id without a clip, a sound played while switched off does enter the history, at
    // volume 0.
    EXPECT_FLOAT_EQ(LastPlay().volume, 0) << "switched off: silent";
    Click(SettingsUpdateType::Sound);
    Settings::SetVolume(SettingsUpdateType::Sound, 0.9f);
    SoundManager::Play(Sound::craft);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.9f);
    Click(SettingsUpdateType::Music);
    SoundManager::Play(Sound::craft);
    EXPECT_FLOAT_EQ(LastPlay().volume, 0.9f) << "the music switch leaves the effects alone";
}

// A new zone's track comes in while the old one goes, each following the fade; then the old stops.
TEST_F(SoundServicesTest, AZoneChangeCrossfadesToTheZonesTrack) {
    const int home = Music().CurrentTrack();
    ASSERT_TRUE(Music().ChangeZone(2));
    const int zone = Music().CurrentTrack();
    ASSERT_NE(zone, home);
    ASSERT_TRUE(Track(zone).clip);
    EXPECT_EQ(Track(zone).clip->Name(), "music_zone2");
    Music().StepFade(MusicManager::CrossfadeSeconds / 4);
    // A quarter of the fade at a music volume of 0.5: the new track is at 0.5 × 1/4 = 0.125 and
    // the old one at 0.5 × 3/4 = 0.375.
    EXPECT_NEAR(Track(zone).volume, 0.125f, 1e-5);
    EXPECT_NEAR(Track(home).volume, 0.375f, 1e-5);
    // Together with the quarter above this goes past the end of the fade, and the volume must stop
    // at 0.5 and not run on.
    Music().StepFade(MusicManager::CrossfadeSeconds);
    EXPECT_FLOAT_EQ(Track(zone).volume, 0.5f);
    EXPECT_FALSE(Track(home).clip) << "the old track stops once faded out";
    EXPECT_FALSE(Music().ChangeZone(2)) << "already playing";
    EXPECT_FALSE(Music().ChangeZone(5)) << "a zone without a track keeps the music";
    EXPECT_EQ(Music().Zone(), 2);

    // Back home in the middle of a fade: the track that was leaving is replaced, and the one half
    // faded in leaves from its half volume, not from full.
    ASSERT_TRUE(Music().ChangeZone(1));
    Music().StepFade(MusicManager::CrossfadeSeconds / 2);
    // Both tracks are busy here. The zone 2 music, still leaving, gives up its track to "music",
    // which starts at 0, while the zone 1 music begins to leave from 0.5 × 1/2 = 0.25.
    ASSERT_TRUE(Music().ChangeZone(MusicManager::BaseZone));
    ASSERT_TRUE(Track(Music().CurrentTrack()).clip);
    ASSERT_TRUE(Track(1 - Music().CurrentTrack()).clip);
    EXPECT_EQ(Track(Music().CurrentTrack()).clip->Name(), "music");
    EXPECT_EQ(Track(1 - Music().CurrentTrack()).clip->Name(), "music_zone1");
    EXPECT_NEAR(Track(1 - Music().CurrentTrack()).volume, 0.25f, 1e-5);
    EXPECT_FLOAT_EQ(Track(Music().CurrentTrack()).volume, 0);
}

// Off is volume 0 on a track that keeps its place; on again is heard from there.
TEST_F(SoundServicesTest, MusicOffKeepsTheTracksPlace) {
    const int track = Music().CurrentTrack();
    audio.Step(3);
    Click(SettingsUpdateType::Music);
    EXPECT_FLOAT_EQ(Track(track).volume, 0);
    audio.Step(2);
    Click(SettingsUpdateType::Music);
    EXPECT_FLOAT_EQ(Track(track).volume, 0.5f);
    // Three seconds while on and two while off make 5: the track went on running in silence.
    EXPECT_NEAR(Track(track).position, 5, 1e-6);
    Settings::SetVolume(SettingsUpdateType::Music, 0.25f);
    // The new volume reaches the playing track at once, without a click or a new track.
    EXPECT_FLOAT_EQ(Track(track).volume, 0.25f);
}

TEST_F(SoundServicesTest, GroundTilesNameTheirZone) {
    struct Case {
        const char* tile;
        int zone;
    };
    // A zone counts only when a number other than 0 stands between "tiles_zone" and the slash. The
    // base tiles give 0, and a missing number, a 0, a trailing letter, other tiles and an empty
    // name give -1.
    for (const Case& c : {Case{"tiles_zone1/groundTile", 1}, Case{"tiles_zone6/ground/3", 6}, Case{"tiles_base/pathTile", 0},
                          Case{"tiles_zone/groundTile", -1}, Case{"tiles_zone0/groundTile", -1}, Case{"tiles_zone2x/groundTile", -1},
                          Case{"water/0", -1}, Case{"", -1}})
        EXPECT_EQ(MusicManager::ZoneOfTile(c.tile), c.zone) << c.tile;
}

TEST_F(SoundServicesTest, VibrationPulsesOnlyWhileSwitchedOn) {
    Vibrator::Execute();
    EXPECT_TRUE(pulses.empty()) << "off by default";
    Click(SettingsUpdateType::Vibration);
    Vibrator::Execute();
    ASSERT_EQ(pulses.size(), 1u);
    EXPECT_EQ(pulses[0], 50);
    Click(SettingsUpdateType::Vibration);
    Vibrator::Execute();
    // The list keeps the earlier pulse, so a size of 1 means that the last call added none.
    EXPECT_EQ(pulses.size(), 1u);
}
}  // namespace
