#pragma once
// The animator controller of fighters under test: Idle -> Attack on the "Attack" trigger, back to
// Idle at the attack clip's end, and Die from anywhere. The attack clip sends "AttackEvent" at
// `attackMoment` and the `extra` events, so that a test decides exactly when a blow lands.

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/AnimatorController.h"

struct AttackAnimatorTimes {
    float attackLength = 0.5f;
    float attackMoment = 0.2f;
    float deathLength = 0.5f;
};

inline std::shared_ptr<const AnimatorController> AttackAnimator(const std::string& name, AttackAnimatorTimes times,
                                                                std::vector<AnimationEventData> extra = {}) {
    const nlohmann::json doc = nlohmann::json::parse(R"({
      "parameters": [{"name": "Speed", "type": "float"}, {"name": "AttackType", "type": "int"},
                     {"name": "Attack", "type": "trigger"}, {"name": "Die", "type": "trigger"}],
      "layers": [{"name": "Base", "defaultState": "Idle",
        "states": [
          {"name": "Idle", "transitions": [{"to": "Attack", "conditions": [{"parameter": "Attack"}]}]},
          {"name": "Attack", "loop": false, "transitions": [{"to": "Idle", "exitTime": 1}]},
          {"name": "Die", "loop": false}],
        "anyState": [{"to": "Die", "conditions": [{"parameter": "Die"}], "canTransitionToSelf": false}]}]})");
    const AnimationClipLibrary noClips;
    auto base = AnimatorController::FromJson(doc, name, name + ".json", noClips);
    auto attack = std::make_shared<AnimationClip>();
    attack->name = name + "/attack";
    attack->length = times.attackLength;
    attack->events.push_back({times.attackMoment, "Event", "AttackEvent"});
    for (AnimationEventData& e : extra) attack->events.push_back(std::move(e));
    std::sort(attack->events.begin(), attack->events.end(),
              [](const AnimationEventData& a, const AnimationEventData& b) { return a.time < b.time; });
    auto death = std::make_shared<AnimationClip>();
    death->name = name + "/death";
    death->length = times.deathLength;
    return AnimatorController::Override(*base, name + "_test", name + ".json", {{"Attack", attack}, {"Die", death}});
}
