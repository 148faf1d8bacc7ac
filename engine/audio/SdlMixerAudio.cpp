/*
 * Plays clips through SDL_mixer in two ways. Effects and loop tracks play chunks that Prepare
 * decoded and attached to the clip, while music is read again from its file and streamed from
 * memory. Whatever the mixer is reading must stay alive, so the members hold the clips and the
 * music bytes, and playback is halted before they are released.
 */
#include "engine/audio/SdlMixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Files.h"

namespace {
// Owns the decoded samples of one clip. Copying is forbidden because two owners would free the
// same chunk. It must be destroyed before the mixer closes, which is why the destructor lets go of
// its clips first.
struct ChunkData : AudioClip::BackendData {
    explicit ChunkData(Mix_Chunk* c) : chunk(c) {}
    ~ChunkData() override { Mix_FreeChunk(chunk); }
    ChunkData(const ChunkData&) = delete;
    ChunkData& operator=(const ChunkData&) = delete;
    Mix_Chunk* chunk;
};

// Maps 0..1 to the mixer's integer scale of 0..128, rounded: 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Mathf::Clamp01(volume) * MIX_MAX_VOLUME)); }

constexpr int FirstEffectChannel = AudioBackend::LoopTracks;
bool ValidTrack(int track) { return track >= 0 && track < AudioBackend::LoopTracks; }
}  // namespace

std::unique_ptr<SdlMixerAudio> SdlMixerAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("no sound device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("no sound device, playing silently: ") + Mix_GetError());
        // Undoes the successful SDL_InitSubSystem above, as no object will exist whose destructor
        // could do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(LoopTracks + EffectChannels);
    // Channels 0..LoopTracks-1 are the loop tracks': a free-channel play never takes them.
    Mix_ReserveChannels(LoopTracks);
    return std::unique_ptr<SdlMixerAudio>(new SdlMixerAudio());
}

SdlMixerAudio::~SdlMixerAudio() {
    // Order matters here: channels stop before their clips are released, and chunks and music are
    // freed while the mixer is still open.
    Mix_HaltChannel(-1);
    _sounding = {};
    _loops = {};
    FreeMusic();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudio::Prepare(AudioClip& clip) {
    std::string bytes;
    try {
        bytes = Files::Read(clip.File(), Files::Kind::Sound);
    } catch (const Files::ReadError& e) {
        Log::Warning(std::string("sound ") + e.what());
        return false;
    }
    // The chunk is decoded whole, so the bytes may go once it is made.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) return false;
    clip.SetData(std::make_unique<ChunkData>(chunk));
    return true;
}

// Halts and frees the music before clearing the bytes it streams from.
void SdlMixerAudio::FreeMusic() {
    if (!_music) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_music);
    _music = nullptr;
    _musicBytes.clear();
    _musicClip = nullptr;
}

void SdlMixerAudio::PlayMusic(const std::shared_ptr<AudioClip>& clip, float volume) {
    // The old music must go first, since the next read overwrites the bytes it streams from. If
    // the new file then fails to load, the result is silence, not the old track.
    FreeMusic();
    try {
        _musicBytes = Files::Read(clip->File(), Files::Kind::Sound);
    } catch (const Files::ReadError& e) {
        Log::Warning("music " + clip->Name() + " could not be played: " + e.what());
        return;
    }
    _music = Mix_LoadMUS_RW(SDL_RWFromConstMem(_musicBytes.data(), static_cast<int>(_musicBytes.size())), 1);
    if (!_music) {
        Log::Warning("music " + clip->Name() + " could not be played: " + Mix_GetError());
        return;
    }
    _musicClip = clip;
    Mix_VolumeMusic(MixerVolume(volume));
    Mix_PlayMusic(_music, -1);
}

void SdlMixerAudio::StopMusic() { FreeMusic(); }

void SdlMixerAudio::SetMusicVolume(float volume) { Mix_VolumeMusic(MixerVolume(volume)); }

bool SdlMixerAudio::MusicPlaying() const { return _music && Mix_PlayingMusic(); }

double SdlMixerAudio::MusicPosition() const {
    if (!_music) return 0;
    const double position = Mix_GetMusicPosition(_music);
    // SDL_mixer answers -1 when it cannot tell the position; callers get 0 instead.
    return position < 0 ? 0 : position;
}

bool SdlMixerAudio::PlayEffect(const std::shared_ptr<AudioClip>& clip, float volume) {
    // Null when the clip was never prepared by this back end, as its data is then absent or of
    // another type.
    auto* data = dynamic_cast<ChunkData*>(clip->Data());
    if (!data) return false;
    const int channel = Mix_PlayChannel(-1, data->chunk, 0);
    // With two loop tracks, channel 2 is slot 0 and channel 33 is slot 31. When no channel is free
    // the mixer returns -1, which gives slot -3 and is refused below.
    const int slot = channel - FirstEffectChannel;
    if (slot < 0 || slot >= EffectChannels) return false;
    _shotVolume[static_cast<std::size_t>(slot)] = volume;
    // Replaces the clip of the effect that last used this slot; that one has finished, or the
    // channel would not have been free.
    _sounding[static_cast<std::size_t>(slot)] = clip;
    Mix_Volume(channel, MixerVolume(volume * _effectVolume));
    return true;
}

void SdlMixerAudio::SetEffectVolume(float volume) {
    _effectVolume = volume;
    for (int slot = 0; slot < EffectChannels; ++slot) {
        const int channel = FirstEffectChannel + slot;
        // Rescales from the effect's own volume, so repeated changes do not accumulate: 0.5 at
        // effect volume 0.5 gives 0.25, or 32 for the mixer. Idle channels are skipped because
        // PlayEffect sets the volume at each start.
        if (Mix_Playing(channel)) Mix_Volume(channel, MixerVolume(_shotVolume[static_cast<std::size_t>(slot)] * volume));
    }
}

int SdlMixerAudio::PlayingEffects() const {
    int playing = 0;
    for (int slot = 0; slot < EffectChannels; ++slot) playing += Mix_Playing(FirstEffectChannel + slot);
    return playing;
}

void SdlMixerAudio::StopEffects() {
    // Halts channel by channel, because halting -1 would silence the loop tracks too.
    for (int slot = 0; slot < EffectChannels; ++slot) Mix_HaltChannel(FirstEffectChannel + slot);
}

bool SdlMixerAudio::PlayLoop(int track, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (!ValidTrack(track) || !clip) return false;
    auto* data = dynamic_cast<ChunkData*>(clip->Data());
    if (!data) return false;
    // Halting first keeps the old clip from sounding at the new volume, and setting the volume
    // before the start keeps the new one from sounding at the old.
    Mix_HaltChannel(track);
    Mix_Volume(track, MixerVolume(volume));
    if (Mix_PlayChannel(track, data->chunk, -1) != track) {
        _loops[static_cast<std::size_t>(track)] = nullptr;
        return false;
    }
    _loops[static_cast<std::size_t>(track)] = clip;  // the chunk must outlive its playing
    return true;
}

void SdlMixerAudio::SetLoopVolume(int track, float volume) {
    if (ValidTrack(track)) Mix_Volume(track, MixerVolume(volume));
}

void SdlMixerAudio::StopLoop(int track) {
    if (!ValidTrack(track)) return;
    Mix_HaltChannel(track);
    _loops[static_cast<std::size_t>(track)] = nullptr;
}

bool SdlMixerAudio::LoopPlaying(int track) const { return ValidTrack(track) && Mix_Playing(track) != 0; }
