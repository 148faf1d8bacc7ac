/*
 * Builds an animation clip from its JSON description and picks the sprite it shows at a given
 * time. FromJson checks the fields in turn and gives up at the first bad one with an
 * AnimationDataError that begins with the field's path. The length and frame rate it settles are
 * what FrameAt later uses to turn seconds into an index into the frames.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/anim/AnimationDataError.h"
#include "engine/render/SpriteLibrary.h"

namespace {
[[noreturn]] void Fail(const std::string& field, const std::string& what) { throw AnimationDataError(field + ": " + what); }

// An absent or null key returns false and leaves out untouched, so the caller's default stands. A
// value of the wrong type throws instead of counting as absent.
template <class T>
bool ReadField(const nlohmann::json& object, const char* key, const std::string& where, T& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    try {
        out = it->template get<T>();
    } catch (const nlohmann::json::exception& e) {
        Fail(where + "." + key, e.what());
    }
    return true;
}

AnimationEventData ReadEvent(const nlohmann::json& entry, const std::string& where) {
    if (!entry.is_object()) Fail(where, "an event must be an object");
    AnimationEventData e;
    if (!ReadField(entry, "time", where, e.time)) Fail(where + ".time", "missing");
    if (!ReadField(entry, "function", where, e.functionName) || e.functionName.empty())
        Fail(where + ".function", "missing");
    ReadField(entry, "string", where, e.stringParameter);
    ReadField(entry, "int", where, e.intParameter);
    ReadField(entry, "float", where, e.floatParameter);
    return e;
}
}  // namespace

// With 4 frames at 10 per second and a length of 0.4, time 0.55 wraps to 0.15 when looping and
// gives frame 1; without looping it gives index 5, clamped to the last frame, 3. Negative times
// show the first frame.
const std::shared_ptr<const Sprite>& AnimationClip::FrameAt(double seconds, bool looping) const {
    // Static because the function returns a reference, which must outlive the call even for a clip
    // with no frames.
    static const std::shared_ptr<const Sprite> none;
    if (frames.empty()) return none;
    const double last = static_cast<double>(frames.size() - 1);
    double clipTime = std::max(seconds, 0.0);
    if (looping && length > 0) {
        clipTime = std::fmod(clipTime, static_cast<double>(length));
        // A time a hair short of a whole pass is the start of the next one.
        if (length - clipTime < 1e-6) clipTime = 0;
    }
    // A tiny allowance so that a time summed from many frames lands on the frame it names.
    const double index = std::floor(clipTime * frameRate + 1e-6);
    return frames[static_cast<std::size_t>(std::clamp(index, 0.0, last))];
}

AnimationClip AnimationClip::FromJson(const std::string& sheet, const nlohmann::json& entry, const SpriteLibrary& sprites) {
    if (!entry.is_object()) Fail("clip", "must be an object");
    AnimationClip clip;
    std::string shortName;
    if (!ReadField(entry, "name", "clip", shortName) || shortName.empty()) Fail("name", "missing");
    clip.name = sheet + "/" + shortName;
    const std::string where = "clip \"" + shortName + "\"";

    if (!ReadField(entry, "frameRate", where, clip.frameRate)) Fail(where + ".frameRate", "missing");
    // Negated so that NaN is refused too; the length below divides by this rate.
    if (!(clip.frameRate > 0)) Fail(where + ".frameRate", "must be positive");
    ReadField(entry, "loop", where, clip.loop);

    const auto frames = entry.find("frames");
    if (frames == entry.end() || !frames->is_array() || frames->empty())
        Fail(where + ".frames", "must be a non-empty list of sprite names");
    for (std::size_t i = 0; i < frames->size(); ++i) {
        const std::string field = where + ".frames[" + std::to_string(i) + "]";
        if (!(*frames)[i].is_string()) Fail(field, "must be a sprite name");
        const std::string spriteName = sheet + "/" + (*frames)[i].get<std::string>();
        auto sprite = sprites.Find(spriteName);
        if (!sprite) Fail(field, "unknown sprite \"" + spriteName + "\"");
        clip.frames.push_back(std::move(sprite));
    }

    clip.length = static_cast<float>(clip.frames.size()) / clip.frameRate;
    // A given length replaces the computed one. Four frames at 10 per second last 0.4 s; with a
    // length of 1 the last frame holds from 0.3 s to the end.
    if (ReadField(entry, "length", where, clip.length) && !(clip.length > 0)) Fail(where + ".length", "must be positive");

    if (auto events = entry.find("events"); events != entry.end()) {
        // Unlike the fields read through ReadField, a null here is an error.
        if (!events->is_array()) Fail(where + ".events", "must be a list");
        for (std::size_t i = 0; i < events->size(); ++i) {
            const std::string field = where + ".events[" + std::to_string(i) + "]";
            AnimationEventData e = ReadEvent((*events)[i], field);
            if (e.time < 0 || e.time > clip.length)
                Fail(field + ".time", "must lie within the clip's length " + std::to_string(clip.length));
            clip.events.push_back(std::move(e));
        }
        // Stable, so events with the same time keep their order from the list.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
    }
    return clip;
}
