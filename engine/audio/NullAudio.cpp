/*
 * Simulates playback by arithmetic: the play methods store clips with a position or a remaining
 * time, and Step moves these forward. Music and loop tracks wrap around at the clip's length,
 * while effects are dropped once their time has run out. Nothing changes between calls to Step
 * except through the play, stop and volume methods.
 */
#include "engine/audio/NullAudio.h"

#include <algorithm>
#include <cmath>

namespace {
// Wraps at the clip's end: 3.5 s plus a 1 s step in a 4 s clip gives 0.5. A clip of zero length
// stays at 0, since fmod by zero gives NaN.
double Advance(double position, double seconds, double length) { return length > 0 ? std::fmod(position + seconds, length) : 0; }
}  // namespace

bool NullAudio::Prepare(AudioClip& /*clip*/) { return true; }

void NullAudio::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) {
    _music = clip;
    _musicVolume = volume;
    _musicPosition = 0;
    Record(clip->Name(), volume, true);
}

void NullAudio::StopMusic() {
    _music = nullptr;
    _musicPosition = 0;
}

bool NullAudio::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    // Refuses at the same limit as the mixer's effect channels; a refused effect is not recorded.
    if (static_cast<int>(_effects.size()) >= EffectChannels) return false;
    _effects.push_back({clip, clip->Duration()});
    Record(clip->Name(), volume * _effectVolume, false);
    return true;
}

bool NullAudio::PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!ValidTrack(track) || !clip) return false;
    _loops[track] = {clip, volume, 0};
    Record(clip->Name(), volume, true);
    return true;
}

void NullAudio::SetLoopVolume(int track, float volume) {
    if (ValidTrack(track)) _loops[track].volume = volume;
}

void NullAudio::StopLoop(int track) {
    if (ValidTrack(track)) _loops[track] = {};
}

bool NullAudio::LoopPlaying(int track) const { return ValidTrack(track) && _loops[track].clip != nullptr; }

NullAudio::Loop NullAudio::LoopTrack(int track) const { return ValidTrack(track) ? _loops[track] : Loop{}; }

void NullAudio::Step(double seconds) {
    if (seconds <= 0) return;
    for (Loop& loop : _loops)
        if (loop.clip) loop.position = Advance(loop.position, seconds, loop.clip->Duration());
    if (_music) _musicPosition = Advance(_musicPosition, seconds, _music->Duration());
    for (Sounding& s : _effects) s.remaining -= seconds;
    std::erase_if(_effects, [](const Sounding& s) { return s.remaining <= 0; });
}

void NullAudio::Record(const std::string& clip, float volume, bool music) {
    // The sequence goes on counting when old plays drop out: after 70 plays the history holds
    // numbers 7 to 70.
    _history.push_back({clip, volume, music, ++_sequence});
    if (_history.size() > HistorySize) _history.pop_front();
}
