/*
 * Turns clip names into cached AudioClips and forwards play requests to whichever back end it was
 * given, clamping volumes to 0..1 on the way. The overloads that take a name go through Clip, so a
 * missing sound reaches them as a null clip and is dropped before the back end sees it. The back
 * end pointer is set by the constructor, so the other methods use it unchecked.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/NullAudio.h"
#include "engine/audio/SdlMixerAudio.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Resources.h"

Audio::Audio(std::unique_ptr<AudioBackend> backend) : _backend(std::move(backend)) {
    // SdlMixerAudio::Open returns null without a device, and ForPlatform passes null when
    // headless; both end up here as silent playback.
    if (!_backend) _backend = std::make_unique<NullAudio>();
}

Audio::~Audio() {
    // Another Audio may have been made current since; only our own registration is withdrawn.
    if (_current == this) _current = nullptr;
    _backend->StopEffects();
    _backend->StopMusic();
    _music = nullptr;
    _clips.clear();
}

std::unique_ptr<Audio> Audio::ForPlatform(bool headless, bool deviceWhenHeadless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless || deviceWhenHeadless) backend = SdlMixerAudio::Open();
    return std::make_unique<Audio>(std::move(backend));
}

std::shared_ptr<AudioClip> Audio::Clip(const std::string& name) {
    if (auto it = _clips.find(name); it != _clips.end()) return it->second;
    const auto file = Resources::SoundFolder() / (name + ".wav");
    std::shared_ptr<AudioClip> clip;
    if (const auto format = WavFile::ReadFormat(file)) {
        clip = std::make_shared<AudioClip>(name, file, format->Duration());
        if (!_backend->Prepare(*clip)) clip = nullptr;
    }
    if (!clip) Log::Warning("sound " + name + " not found or unreadable: " + file.string());
    // A null clip is cached too, so a missing sound costs one file read and one warning until
    // ClearClips.
    _clips.emplace(name, clip);
    return clip;
}

void Audio::ClearClips() { _clips.clear(); }

void Audio::PlayMusic(const std::shared_ptr<AudioClip>& clip) {
    // A missing clip leaves the music that is already playing untouched.
    if (!clip) return;
    _music = clip;
    _backend->PlayMusic(clip, _musicVolume);
}

void Audio::PlayMusic(const std::string& name) { PlayMusic(Clip(name)); }

void Audio::StopMusic() {
    _music = nullptr;
    _backend->StopMusic();
}

bool Audio::IsMusicPlaying() const { return _backend->MusicPlaying(); }

double Audio::MusicPosition() const { return _backend->MusicPosition(); }

void Audio::SetMusicVolume(float volume) {
    _musicVolume = Mathf::Clamp01(volume);
    _backend->SetMusicVolume(_musicVolume);
}

bool Audio::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!clip) return false;
    return _backend->PlayEffect(clip, Mathf::Clamp01(volume));
}

bool Audio::PlayOneShot(const std::string& name, float volume) { return PlayOneShot(Clip(name), volume); }

bool Audio::PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) {
    return clip && _backend->PlayLoop(track, clip, Mathf::Clamp01(volume));
}

void Audio::SetLoopVolume(int track, float volume) { _backend->SetLoopVolume(track, Mathf::Clamp01(volume)); }

void Audio::SetEffectVolume(float volume) {
    _effectVolume = Mathf::Clamp01(volume);
    _backend->SetEffectVolume(_effectVolume);
}
