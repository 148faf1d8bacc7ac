#pragma once
// The one sound player of the game's effects. Anyone asks for an effect by its id with
// SoundManager::Play, which raises Events::PlaySound; the player plays the first clip of the audio
// data authored for that id, once, overlapping whatever sounds already. An id without a clip
// plays nothing. The effects switch of the settings sets its volume: the effects slider's
// volume (0.5 unless the player moved it) when on, 0 when off.

#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"
#include "game/sound/SoundClip.h"

class SoundManager final : public SingletonTool<SoundManager>,
                           public EventListener<Events::PlaySound>,
                           public EventListener<SettingsValueUpdate>,
                           public EventListener<SettingsVolumeUpdate> {
public:
    static constexpr float DefaultVolume = 0.5f;

    // Any part of the game plays an effect this way.
    static void Play(Sound sound);

    // Reads the clips of the audio data.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnEvent(Events::PlaySound e) override;
    void OnEvent(SettingsValueUpdate e) override;
    void OnEvent(SettingsVolumeUpdate e) override;

    // The clip name authored for the sound, or nullptr.
    const SoundClip* ClipOf(Sound sound) const;
    const std::vector<SoundClip>& Clips() const { return _clips; }
    // Another audio data's clips (a scene without the database, a test).
    void SetClips(std::vector<SoundClip> clips) { _clips = std::move(clips); }
    bool On() const { return _on; }
    float Volume() const { return _volume; }
    // What the effects play at now: the volume when on, else 0.
    float EffectiveVolume() const { return _on ? _volume : 0.f; }

private:
    void ApplyVolume() const;

    std::vector<SoundClip> _clips;
    bool _on = true;
    float _volume = DefaultVolume;
    std::vector<Connection> _connections;
};
