#pragma once
// Every animation clip of a sprite library, by full name ("slime/attack"). Clips are shared:
// controllers and animators hold them while the library may be gone.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"

class SpriteLibrary;

class AnimationClipLibrary {
public:
    AnimationClipLibrary() = default;
    // Reads the clips of every sheet of the library; see Load.
    explicit AnimationClipLibrary(const SpriteLibrary& sprites);

    // Reads the "clips" list of every sheet, adding to what is there (a sheet read again replaces
    // its clips). Throws AnimationDataError naming the sheet's file and the field when a clip is
    // malformed or names a frame the sheet does not have; nothing of that sheet is kept then.
    void Load(const SpriteLibrary& sprites);

    // nullptr when no clip has that full name.
    std::shared_ptr<const AnimationClip> Find(const std::string& fullName) const;
    std::vector<std::string> Names() const;
    std::size_t Count() const { return _clips.size(); }

private:
    void LoadSheet(const SpriteLibrary& sprites, const std::string& sheet);

    std::map<std::string, std::shared_ptr<const AnimationClip>> _clips;
};
