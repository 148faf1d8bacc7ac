#pragma once
// The sounds of the database: the music clip that the music service plays, by clip name (a
// generated sound). The list of effect clips comes with the sound service.

#include <string>

struct AudioData {
    std::string music;
};
