#pragma once
// Where sound goes: the sound device, or nowhere (NullAudio) in headless runs and tests. Audio
// owns one back end and tells it what to play. Volumes are 0..1; an effect sounds at its own
// volume times the effect volume.

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string Name() const = 0;
    // Gets a freshly read clip ready to play; false when the back end cannot use the file.
    virtual bool Prepare(AudioClip& clip) = 0;

    // The music loops from its start until stopped or replaced. At volume 0 it keeps playing.
    virtual void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool MusicPlaying() const = 0;
    virtual double MusicPosition() const = 0;  // seconds into the loop

    // One effect on a free channel; false when every channel is busy.
    virtual bool PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    // Applies to the effects still sounding too (each keeps its own volume).
    virtual void SetEffectVolume(float volume) = 0;
    virtual int PlayingEffects() const = 0;
    virtual void StopEffects() = 0;

    // Looping tracks beside the music stream, each on its own channel at its own volume, so that
    // two pieces of music can cross-fade. Track numbers are 0..LoopTracks-1; others are ignored.
    // A track loops its clip from the start until stopped or given another clip; at volume 0 it
    // keeps playing. The effect volume does not apply to them.
    virtual bool PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    virtual void SetLoopVolume(int track, float volume) = 0;
    virtual void StopLoop(int track) = 0;
    virtual bool LoopPlaying(int track) const = 0;

    // Real time passing, for back ends that keep their own clock.
    virtual void Step(double /*seconds*/) {}

    static constexpr int EffectChannels = 32;
    static constexpr int LoopTracks = 2;
};
