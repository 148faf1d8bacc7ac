#include "engine/audio/NullAudio.h"

#include <algorithm>
#include <cmath>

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
    if (static_cast<int>(_effects.size()) >= EffectChannels) return false;
    _effects.push_back({clip, clip->Duration()});
    Record(clip->Name(), volume * _effectVolume, false);
    return true;
}

void NullAudio::Step(double seconds) {
    if (seconds <= 0) return;
    if (_music) {
        const double length = _music->Duration();
        _musicPosition = length > 0 ? std::fmod(_musicPosition + seconds, length) : 0;
    }
    for (Sounding& s : _effects) s.remaining -= seconds;
    std::erase_if(_effects, [](const Sounding& s) { return s.remaining <= 0; });
}

void NullAudio::Record(const std::string& clip, float volume, bool music) {
    _history.push_back({clip, volume, music, ++_sequence});
    if (_history.size() > HistorySize) _history.pop_front();
}
