/*
 * Turns the clip lists of a sprite library's sheets into one map of shared clips, looked up by
 * full name. Load takes the sheets one after another, and LoadSheet reads a sheet's clips into a
 * separate map first, so a sheet that fails leaves its old clips in place while sheets loaded
 * before it stay. Holders of a replaced clip keep the old one alive through their shared pointer.
 */
#include "engine/anim/AnimationClipLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationDataError.h"
#include "engine/render/SpriteLibrary.h"

AnimationClipLibrary::AnimationClipLibrary(const SpriteLibrary& sprites) { Load(sprites); }

void AnimationClipLibrary::Load(const SpriteLibrary& sprites) {
    for (const std::string& sheet : sprites.SheetNames()) LoadSheet(sprites, sheet);
}

void AnimationClipLibrary::LoadSheet(const SpriteLibrary& sprites, const std::string& sheet) {
    const SpriteLibrary::SheetInfo* info = sprites.Sheet(sheet);
    const nlohmann::json* clips = sprites.ClipsJson(sheet);
    // Returns before anything is erased, so clips read from this sheet earlier stay.
    if (!info || !clips) return;
    const std::string file = info->jsonFile.string();

    std::map<std::string, std::shared_ptr<const AnimationClip>> read;
    for (std::size_t i = 0; i < clips->size(); ++i) {
        try {
            auto clip = std::make_shared<AnimationClip>(AnimationClip::FromJson(sheet, (*clips)[i], sprites));
            if (read.count(clip->name)) throw AnimationDataError("clip \"" + clip->name + "\": named twice");
            read.emplace(clip->name, std::move(clip));
        } catch (const AnimationDataError& e) {
            throw AnimationDataError(file + ": clips[" + std::to_string(i) + "] " + e.what());
        }
    }

    const std::string prefix = sheet + "/";
    // The slash in the prefix spares "slime2/attack" when "slime" is read again. Old entries must
    // go first, because merge skips names already in the map.
    for (auto it = _clips.begin(); it != _clips.end();)
        it = it->first.compare(0, prefix.size(), prefix) == 0 ? _clips.erase(it) : std::next(it);
    _clips.merge(read);
}

std::shared_ptr<const AnimationClip> AnimationClipLibrary::Find(const std::string& fullName) const {
    auto it = _clips.find(fullName);
    return it == _clips.end() ? nullptr : it->second;
}

std::vector<std::string> AnimationClipLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_clips.size());
    for (const auto& [name, clip] : _clips) names.push_back(name);
    return names;
}
