/*
 * Refreshes or adds timed effects on a person, and looks up clip lengths by full or short name.
 */
#include "game/entities/PersonExt.h"

#include "engine/anim/Animator.h"
#include "game/entities/Person.h"

void PersonExt::AddOrUpdateDot(VexCore::Person& person, const VexCore::Status& dotStatus) {
    const VexCore::StatusDataId id = dotStatus.DataId();
    // The match is by DataId alone, so the present modifier keeps its own value and timeoutMax.
    if (const auto present = person.statusList.GetStatus([id](const VexCore::Status& s) { return s.DataId() == id; })) {
        present->stack = dotStatus.stack;
        present->timeout = dotStatus.timeout;
        return;
    }
    person.statusList.AddStatus(dotStatus.copy());
}

float PersonExt::GetAnimationLength(const VexCore::Person& person, std::string_view name) {
    const Animator* animator = person.GetAnimator();
    if (!animator) return 0;
    for (const auto& clip : animator->AnimationClips()) {
        // Clips carry the sheet in their name ("slime/death"); behaviours ask by the short name.
        std::string_view full = clip->name;
        // The last slash counts: "a/b/death" gives "death". The first matching clip in the
        // animator's order wins.
        const auto slash = full.rfind('/');
        const std::string_view shortName = slash == std::string_view::npos ? full : full.substr(slash + 1);
        if (full == name || shortName == name) return clip->length;
    }
    return 0;
}
