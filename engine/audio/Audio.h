#pragma once
// The game's sound: one looping music track and any number of overlapping one-shot effects, over
// a back end (the sound device, or the silent NullAudio headless and in tests). Clips are files
// `<name>.wav` in the sound folder, read once; a clip that is missing or unreadable logs one
// warning per name and then plays nothing. The engine owns one Audio and steps it with real
// (unscaled) time.

#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioBackend> backend);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // The sound device when there is one and the run has a window (or `deviceWhenHeadless` asks
    // for it without one: recordings through SDL's disk driver); otherwise the null back end.
    static std::unique_ptr<Audio> ForPlatform(bool headless, bool deviceWhenHeadless = false);

    // The engine's Audio, or nullptr (tests that play make their own current).
    static Audio* Current() { return _current; }
    void MakeCurrent() { _current = this; }

    AudioBackend& Backend() { return *_backend; }

    // The clip of that name from the sound folder, loaded on first use; nullptr when missing.
    std::shared_ptr<AudioClip> Clip(const std::string& name);
    // Forgets loaded clips and warnings (the sound folder changed, a test starts over).
    void ClearClips();

    // Music: plays the clip in a loop from its start; replaces what played.
    void PlayMusic(const std::shared_ptr<AudioClip>& clip);
    void PlayMusic(const std::string& name);
    void StopMusic();
    bool IsMusicPlaying() const;
    double MusicPosition() const;  // seconds into the loop
    void SetMusicVolume(float volume);  // clamped to 0..1; at 0 the track goes on silently
    float MusicVolume() const { return _musicVolume; }

    // Effects, each at `volume` times the effect volume; they overlap until the channels run out.
    // Returns whether the effect started.
    bool PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume = 1);
    bool PlayOneShot(const std::string& name, float volume = 1);
    void SetEffectVolume(float volume);  // clamped to 0..1
    float EffectVolume() const { return _effectVolume; }

    // Loop tracks (AudioBackend::LoopTracks of them) for music that cross-fades; volumes are
    // clamped to 0..1 and the effect volume does not touch them. A missing clip plays nothing.
    bool PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume);
    void SetLoopVolume(int track, float volume);
    void StopLoop(int track) { _backend->StopLoop(track); }
    bool IsLoopPlaying(int track) const { return _backend->LoopPlaying(track); }

    void Step(double seconds) { _backend->Step(seconds); }

private:
    std::unique_ptr<AudioBackend> _backend;
    // Declared after the back end so that clips are released while it still exists.
    std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> _clips;  // nullptr: missing, warned
    std::shared_ptr<AudioClip> _music;
    float _musicVolume = 1;
    float _effectVolume = 1;
    static inline Audio* _current = nullptr;
};
