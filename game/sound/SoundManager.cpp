/*
 * Turns sound requests into one-shot clips on the audio device. Play only raises an event, so
 * callers need no reference to the player, and a request is heard only while an enabled
 * SoundManager is connected. The event handler looks the id up in the clips read by Awake, while
 * settings events feed the switch and volume that ApplyVolume passes on.
 */
#include "game/sound/SoundManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "game/frame/EventManager.h"
#include "game/items/AudioData.h"
#include "game/sound/GameAudioData.h"

void SoundManager::Play(Sound sound) { EventManager::TriggerEvent(Events::PlaySound{sound}); }

void SoundManager::Awake() {
    if (const AudioData* data = GameAudioData()) _clips = data->clips;
    // Sets the device to the default volume even when there is no audio data and no settings event
    // has arrived yet.
    ApplyVolume();
}

void SoundManager::OnEnable() {
    _connections.clear();
    _connections.push_back(EventManager::Connect<Events::PlaySound>(this));
    _connections.push_back(EventManager::Connect<SettingsValueUpdate>(this));
    _connections.push_back(EventManager::Connect<SettingsVolumeUpdate>(this));
}

void SoundManager::OnDisable() { _connections.clear(); }

// The result points into _clips, so it is valid only until SetClips replaces the list.
const SoundClip* SoundManager::ClipOf(Sound sound) const {
    const auto found = std::find_if(_clips.begin(), _clips.end(), [sound](const SoundClip& c) { return c.sound == sound; });
    return found == _clips.end() ? nullptr : &*found;
}

void SoundManager::OnEvent(Events::PlaySound e) {
    const SoundClip* clip = ClipOf(e.sound);
    if (!clip) return;
    if (Audio* audio = Audio::Current()) audio->PlayOneShot(clip->clip);
}

void SoundManager::OnEvent(SettingsValueUpdate e) {
    if (e.type != SettingsUpdateType::Sound) return;
    _on = e.value;
    ApplyVolume();
}

void SoundManager::OnEvent(SettingsVolumeUpdate e) {
    if (e.type != SettingsUpdateType::Sound) return;
    _volume = std::clamp(e.volume, 0.f, 1.f);
    ApplyVolume();
}

void SoundManager::ApplyVolume() const {
    // One volume covers the effects as a whole; PlayOneShot gets none of its own.
    if (Audio* audio = Audio::Current()) audio->SetEffectVolume(EffectiveVolume());
}
