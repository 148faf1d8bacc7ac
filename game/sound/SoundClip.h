#pragma once
// One sound effect of the audio data: the sound id and the clip (a file of the sound folder,
// by name) that plays it.

#include <string>

#include "game/frame/Sound.h"

struct SoundClip {
    Sound sound = Sound::none;
    std::string clip;
};
