#pragma once
// The sounds of the database, by clip name (generated sounds): the music of the hero base, the
// music of each zone (entry i is zone i + 1), and which clip each sound effect plays.

#include <string>
#include <vector>

#include "game/sound/SoundClip.h"

struct AudioData {
    std::string music;
    std::vector<std::string> zoneMusic;
    std::vector<SoundClip> clips;
};
