#pragma once
// A sprite animation: frames shown at a fixed rate, optionally looping, with keyed events.
// Clips come from the "clips" lists of the sprite sheets; their frames are sprites of the same
// sheet and their full name is "<sheet>/<name>" ("slime/attack").

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationEventData.h"
#include "engine/render/Sprite.h"

class SpriteLibrary;

struct AnimationClip {
    std::string name;  // full name
    std::vector<std::shared_ptr<const Sprite>> frames;
    float frameRate = 12;
    // Seconds at speed 1: the frame count over the frame rate unless the sheet gives it.
    float length = 0;
    bool loop = false;
    // Sorted by time, each within [0, length].
    std::vector<AnimationEventData> events;

    // The frame shown `seconds` into the clip: wrapped when looping, else the last frame stays.
    // A state may override the clip's loop flag.
    const std::shared_ptr<const Sprite>& FrameAt(double seconds) const { return FrameAt(seconds, loop); }
    const std::shared_ptr<const Sprite>& FrameAt(double seconds, bool looping) const;

    // Reads one entry of a sheet's "clips" list; its frames are looked up as "<sheet>/<frame>".
    // Throws AnimationDataError naming the field (the caller adds the file).
    static AnimationClip FromJson(const std::string& sheet, const nlohmann::json& entry, const SpriteLibrary& sprites);
};
