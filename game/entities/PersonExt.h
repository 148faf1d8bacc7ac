#pragma once
// Helpers on persons used by effects and behaviours.

#include <string_view>

#include "game/entities/Status.h"

namespace VexCore {
class Person;
}  // namespace VexCore

class PersonExt {
public:
    // Effects of one kind do not stack: a modifier of the same DataId already on the person takes
    // the stack and timeout of `dotStatus` (the effect is refreshed); otherwise a copy is added.
    static void AddOrUpdateDot(VexCore::Person& person, const VexCore::Status& dotStatus);
    // Seconds of the person's animation clip `name` at speed 1 ("death" matches "slime/death"),
    // or 0 when it has no animator or no such clip.
    static float GetAnimationLength(const VexCore::Person& person, std::string_view name);
};
