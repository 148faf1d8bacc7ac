#pragma once
// The silent back end: it plays nothing, but keeps everything a listener could notice (what music
// plays, where it is in its loop, which effects still sound and for how long) on its own clock,
// advanced by Step. Headless runs, the console and tests read what would have been heard.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

class NullAudio : public AudioBackend {
public:
    struct Play {
        std::string clip;
        float volume = 0;  // the combined volume it started at
        bool music = false;
        std::uint64_t sequence = 0;  // counts every play since the back end was made, from 1
    };
    static constexpr std::size_t HistorySize = 64;

    std::string Name() const override { return "null"; }
    bool Prepare(AudioClip& clip) override;

    void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    bool MusicPlaying() const override { return _music != nullptr; }
    double MusicPosition() const override { return _musicPosition; }

    bool PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetEffectVolume(float volume) override { _effectVolume = volume; }
    int PlayingEffects() const override { return static_cast<int>(_effects.size()); }
    void StopEffects() override { _effects.clear(); }

    bool PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetLoopVolume(int track, float volume) override;
    void StopLoop(int track) override;
    bool LoopPlaying(int track) const override;

    void Step(double seconds) override;

    float MusicVolume() const { return _musicVolume; }
    float EffectVolume() const { return _effectVolume; }
    const std::shared_ptr<AudioClip>& Music() const { return _music; }
    struct Loop {
        std::shared_ptr<AudioClip> clip;  // null: silent
        float volume = 0;
        double position = 0;  // seconds into the clip
    };
    // A loop track as a listener would hear it; an empty record for a bad track number.
    Loop LoopTrack(int track) const;

    // The last plays, oldest first, at most HistorySize.
    const std::deque<Play>& History() const { return _history; }

private:
    struct Sounding {
        std::shared_ptr<AudioClip> clip;
        double remaining = 0;
    };
    void Record(const std::string& clip, float volume, bool music);

    static bool ValidTrack(int track) { return track >= 0 && track < LoopTracks; }

    std::shared_ptr<AudioClip> _music;
    float _musicVolume = 1;
    Loop _loops[LoopTracks];
    double _musicPosition = 0;
    float _effectVolume = 1;
    std::vector<Sounding> _effects;
    std::deque<Play> _history;
    std::uint64_t _sequence = 0;
};
