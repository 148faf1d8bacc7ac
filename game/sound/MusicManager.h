#pragma once
// The music: the hero base's track, or the track of the zone the hero walks in, looping. When the
// hero crosses into another zone the new track fades in over CrossfadeSeconds of real time while
// the old one fades out, so the music changes even while a window pauses the game. The music
// switch of the settings sets the volume: the music slider's volume (0.5 unless the player moved
// it) when on, 0 when off; the tracks go on playing silently, so switching back keeps their place.
//
// The zone is read from the ground tile under the hero: tiles of the sheet "tiles_zoneN" are zone
// N, those of "tiles_base" the hero base; any other tile (a bridge, water) keeps what plays.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"
#include "game/frame/SingletonTool.h"

class Tilemap;

class MusicManager final : public SingletonTool<MusicManager>,
                           public EventListener<SettingsValueUpdate>,
                           public EventListener<SettingsVolumeUpdate> {
public:
    static constexpr float DefaultVolume = 0.5f;
    static constexpr float CrossfadeSeconds = 1.5f;
    static constexpr float ZoneCheckSeconds = 0.25f;
    static constexpr int BaseZone = 0;

    // Reads the tracks of the audio data.
    void Awake() override;
    // Starts the track of where the hero is (the hero base when there is none yet).
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnEvent(SettingsValueUpdate e) override;
    void OnEvent(SettingsVolumeUpdate e) override;

    // Fades over to the track of `zone` (BaseZone for the hero base); nothing when it plays
    // already or has no track. Returns whether a fade began.
    bool ChangeZone(int zone);
    // Steps the fade by `seconds` of real time (Update does it with the frame's unscaled time).
    void StepFade(float seconds);

    // The zone of a ground tile's name, or -1 when the tile names none.
    static int ZoneOfTile(const std::string& tileName);
    // The zone of the ground under a world point, or -1.
    int ZoneAt(Vector3 world);

    int Zone() const { return _zone; }
    const std::string& TrackOf(int zone) const;
    // Another audio data's tracks (a scene without the database, a test); what plays goes on.
    void SetTracks(std::string baseTrack, std::vector<std::string> zoneTracks) {
        _baseTrack = std::move(baseTrack);
        _zoneTracks = std::move(zoneTracks);
    }
    bool Fading() const { return _fade < 1; }
    bool On() const { return _on; }
    float Volume() const { return _volume; }
    float EffectiveVolume() const { return _on ? _volume : 0.f; }
    // The loop track (0 or 1) of the current zone's music.
    int CurrentTrack() const { return _track; }

private:
    void ApplyVolumes() const;
    Tilemap* Ground();

    std::string _baseTrack;
    std::vector<std::string> _zoneTracks;
    int _zone = -1;   // what plays, -1 before the first track
    int _track = 0;   // its loop track; the other one fades out
    float _fade = 1;  // 0..1 through a cross-fade; 1 when none runs
    float _outLevel = 1;  // the outgoing track's share of the volume when its fade began
    float _sinceZoneCheck = 0;
    bool _on = true;
    float _volume = DefaultVolume;
    Ref<Tilemap> _ground;
    std::vector<Connection> _connections;
};
