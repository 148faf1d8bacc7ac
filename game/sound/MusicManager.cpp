/*
 * Plays one looping track per zone and cross-fades between two loop tracks, 0 and 1. Update steps
 * the running fade each frame and, every ZoneCheckSeconds, reads the ground tile under the hero
 * and passes its zone to ChangeZone. ChangeZone starts the new track silently on the other loop
 * track, and StepFade moves the volumes until the old one can be stopped. Settings events change
 * only the switch or the volume, and ApplyVolumes combines these with the state of the fade.
 */
#include "game/sound/MusicManager.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Tilemap.h"
#include "game/control/PlayerController.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/items/AudioData.h"
#include "game/sound/GameAudioData.h"

namespace {
constexpr const char* GroundLayer = "Ground";
constexpr std::string_view ZoneSheet = "tiles_zone";
constexpr std::string_view BaseSheet = "tiles_base";
// Lives at namespace scope because TrackOf returns a reference, which must stay valid after the
// call.
const std::string NoTrack;
}  // namespace

void MusicManager::Awake() {
    if (const AudioData* data = GameAudioData()) {
        _baseTrack = data->music;
        _zoneTracks = data->zoneMusic;
    }
}

void MusicManager::Start() {
    int zone = BaseZone;
    if (const PlayerController* player = PlayerController::Instance())
        if (const VexCore::Person* hero = player->Person())
            if (const int at = ZoneAt(hero->transform().Position()); at >= 0) zone = at;
    ChangeZone(zone);
    // A full CrossfadeSeconds takes the fade from 0 to 1 in one step. If ChangeZone started
    // nothing, no fade is running and this does nothing.
    StepFade(CrossfadeSeconds);  // the first track starts at its full volume
}

void MusicManager::OnEnable() {
    // Clearing first keeps a repeated enable from holding two connections for the same event.
    _connections.clear();
    _connections.push_back(EventManager::Connect<SettingsValueUpdate>(this));
    _connections.push_back(EventManager::Connect<SettingsVolumeUpdate>(this));
}

void MusicManager::OnDisable() { _connections.clear(); }

void MusicManager::Update() {
    const float dt = Time::UnscaledDeltaTime();
    // Runs before the early returns below, so a fade moves every frame and goes on when there is
    // no hero.
    StepFade(dt);
    _sinceZoneCheck += dt;
    if (_sinceZoneCheck < ZoneCheckSeconds) return;
    _sinceZoneCheck = 0;
    const PlayerController* player = PlayerController::Instance();
    const VexCore::Person* hero = player ? player->Person() : nullptr;
    if (!hero) return;
    if (const int zone = ZoneAt(hero->transform().Position()); zone >= 0) ChangeZone(zone);
}

const std::string& MusicManager::TrackOf(int zone) const {
    if (zone == BaseZone) return _baseTrack;
    // Zone numbers start at 1 and the list at 0: zone 1 is _zoneTracks[0], and with three tracks
    // zone 4 gives the empty name.
    if (zone >= 1 && zone <= static_cast<int>(_zoneTracks.size())) return _zoneTracks[static_cast<std::size_t>(zone - 1)];
    return NoTrack;
}

bool MusicManager::ChangeZone(int zone) {
    // _zone changes only when a track has started. After a visit to a zone without a track, coming
    // back to the former zone therefore ends here and the music simply goes on.
    if (zone == _zone) return false;
    const std::string& name = TrackOf(zone);
    if (name.empty()) return false;
    Audio* audio = Audio::Current();
    if (!audio) return false;
    // The very first track takes the current loop track, since nothing has to fade out; later ones
    // alternate between 0 and 1.
    const int next = _zone < 0 ? _track : 1 - _track;
    // A fade still running is cut short: its outgoing track is replaced, and the one that was
    // coming in fades out from where it had got to.
    const float outLevel = _zone < 0 ? 0.f : _fade;
    // Started at volume 0 and before any member changes, so a failed start leaves the old track,
    // its zone and its fade as they were. A change at _fade 0.4 stores 0.4 as the outgoing level,
    // so the track fading out carries on from there without a jump.
    if (!audio->PlayLoop(next, audio->Clip(name), 0)) return false;
    _outLevel = outLevel;
    _track = next;
    _zone = zone;
    _fade = 0;
    ApplyVolumes();
    return true;
}

void MusicManager::StepFade(float seconds) {
    if (!Fading()) return;
    // Capped at 1, the value at which Fading turns false; a long frame ends the fade instead of
    // overshooting.
    _fade = std::min(1.f, _fade + seconds / CrossfadeSeconds);
    ApplyVolumes();
    if (Fading()) return;
    // Reached only on the step that completes the fade, when the outgoing track is already at
    // volume 0.
    if (Audio* audio = Audio::Current()) audio->StopLoop(1 - _track);
}

void MusicManager::ApplyVolumes() const {
    Audio* audio = Audio::Current();
    if (!audio) return;
    const float volume = EffectiveVolume();
    // With volume 0.5, _fade 0.25 and _outLevel 1, the incoming track gets 0.125 and the outgoing
    // one 0.375.
    audio->SetLoopVolume(_track, volume * _fade);
    if (Fading()) audio->SetLoopVolume(1 - _track, volume * (1 - _fade) * _outLevel);
}

void MusicManager::OnEvent(SettingsValueUpdate e) {
    if (e.type != SettingsUpdateType::Music) return;
    // The switch is kept apart from _volume, so switching back on restores the slider's value.
    _on = e.value;
    ApplyVolumes();
}

void MusicManager::OnEvent(SettingsVolumeUpdate e) {
    if (e.type != SettingsUpdateType::Music) return;
    _volume = std::clamp(e.volume, 0.f, 1.f);
    ApplyVolumes();
}

// "tiles_zone3/12" has the sheet "tiles_zone3" and gives 3. A name without a slash counts as a
// sheet name as a whole.
int MusicManager::ZoneOfTile(const std::string& tileName) {
    const std::string_view name(tileName);
    const std::string_view sheet = name.substr(0, name.find('/'));
    if (sheet == BaseSheet) return BaseZone;
    if (!sheet.starts_with(ZoneSheet)) return -1;
    const std::string_view number = sheet.substr(ZoneSheet.size());
    // At most two digits are accepted, which also means std::stoi below can neither throw nor
    // overflow.
    if (number.empty() || number.size() > 2 || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int zone = std::stoi(std::string(number));
    return zone >= 1 ? zone : -1;
}

Tilemap* MusicManager::Ground() {
    // The search through the scene runs only while the cached reference is empty; a failed search
    // is not remembered and is repeated on the next call.
    if (Tilemap* ground = _ground.Get()) return ground;
    Scene* scene = Scene::ActiveOrNull();
    if (!scene) return nullptr;
    for (Tilemap* map : scene->FindObjectsOfType<Tilemap>())
        if (map->gameObject().Name() == GroundLayer) {
            _ground = Ref<Tilemap>(map);
            return map;
        }
    return nullptr;
}

int MusicManager::ZoneAt(Vector3 world) {
    const Tilemap* ground = Ground();
    if (!ground) return -1;
    const Tile* tile = ground->GetTile(ground->WorldToCell(world));
    return tile ? ZoneOfTile(tile->name) : -1;
}
