#pragma once
// The animation controllers of a folder (data/animations by default), loaded on first use and
// kept. A file is either a whole controller (see AnimatorController.h) or an override that reuses
// another controller's graph with other clips, so that every actor kind shares one graph:
//
//   { "base": "actor", "clips": { "Idle": "slime/idle", "Attack": "slime/attack" } }
//
// States the override does not name keep the base's clips; a base may itself be an override.

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"

class AnimationClipLibrary;

class AnimatorControllerLibrary {
public:
    // The clip library must outlive this one.
    AnimatorControllerLibrary(std::filesystem::path folder, const AnimationClipLibrary& clips);

    // The controller `<folder>/<name>.json`. Throws AnimationDataError naming the file (and the
    // field) when it is missing, is not valid JSON, or names an unknown clip, state, parameter or
    // base controller.
    std::shared_ptr<const AnimatorController> Get(const std::string& name);
    // The names of the controller files of the folder, sorted.
    std::vector<std::string> Names() const;
    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::shared_ptr<const AnimatorController> Load(const std::string& name, std::vector<std::string>& loading);

    std::filesystem::path _folder;
    const AnimationClipLibrary& _clips;
    std::map<std::string, std::shared_ptr<const AnimatorController>> _controllers;
};
