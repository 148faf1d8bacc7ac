#pragma once
// The sound device through SDL_mixer: 44100 Hz stereo, 32 effect channels, the music on the
// mixer's music stream, and the loop tracks on channels of their own, kept from the effects.

#include <array>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

struct _Mix_Music;

class SdlMixerAudio : public AudioBackend {
public:
    // Opens the device, or returns nullptr after one warning when there is none (CI machines).
    static std::unique_ptr<SdlMixerAudio> Open();
    ~SdlMixerAudio() override;
    SdlMixerAudio(const SdlMixerAudio&) = delete;
    SdlMixerAudio& operator=(const SdlMixerAudio&) = delete;

    std::string Name() const override { return "sdl_mixer"; }
    bool Prepare(AudioClip& clip) override;

    void PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    bool MusicPlaying() const override;
    double MusicPosition() const override;

    bool PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetEffectVolume(float volume) override;
    int PlayingEffects() const override;
    void StopEffects() override;

    bool PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void SetLoopVolume(int track, float volume) override;
    void StopLoop(int track) override;
    bool LoopPlaying(int track) const override;

private:
    SdlMixerAudio() = default;
    void FreeMusic();

    _Mix_Music* _music = nullptr;
    // The music streams from these bytes while it plays.
    std::string _musicBytes;
    std::shared_ptr<AudioClip> _musicClip;
    float _effectVolume = 1;
    std::array<float, EffectChannels> _shotVolume{};
    // Effects keep their clip alive while they sound.
    std::array<std::shared_ptr<AudioClip>, EffectChannels> _sounding{};
    // Loop track i plays on mixer channel i; the effects take the channels after them.
    std::array<std::shared_ptr<AudioClip>, LoopTracks> _loops{};
};
