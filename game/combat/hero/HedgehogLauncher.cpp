#include "game/combat/hero/HedgehogLauncher.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/behaviour/Monster.h"
#include "game/combat/Targets.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

using VexCore::Person;

namespace {

// Draws an actor one order above where it is drawn now, until Restore: its sorting groups (which
// decide where the actor sits among others) and its pictures alike, so that it works with either.
class DrawOrderLift {
public:
    explicit DrawOrderLift(GameObject& actor) {
        Collect(actor, _groups);
        Collect(actor, _renderers);
    }
    void Restore() {
        Shift(_groups, -1);
        Shift(_renderers, -1);
        _groups.clear();
        _renderers.clear();
    }

private:
    template <class T>
    static void Collect(GameObject& actor, std::vector<Ref<T>>& into) {
        std::vector<T*> found;
        actor.GetComponentsInChildren(found, true);
        for (T* drawn : found) into.emplace_back(drawn);
        Shift(into, 1);
    }
    template <class T>
    static void Shift(const std::vector<Ref<T>>& list, int by) {
        for (const Ref<T>& ref : list)
            if (T* drawn = ref.Get()) drawn->SetSortingOrder(drawn->SortingOrder() + by);
    }

    std::vector<Ref<SortingGroup>> _groups;
    std::vector<Ref<SpriteRenderer>> _renderers;
};

}  // namespace

void HedgehogLauncher::useLogic(Person& wielder) {
    if (wielder.GetTargets().HasTargetsInView()) Summon();
}

void HedgehogLauncher::OnAddSummon(Person& summon) {
    SummonStaff::OnAddSummon(summon);
    summon.canDropLoot = false;
    Person* wielder = owner.Get();
    Person* target = wielder && wielder->GetTargets().HasTargetsInView() ? wielder->GetTargets().FirstTargetInView() : nullptr;
    if (!target) return;
    const Vector3 right = transform().Right();
    const Vector3 landing = target->transform().Position() + Vector3{right.x, right.y, 0};
    summon.SetViewDir(Ext::Vector2D(landing - summon.transform().Position()));
    summon.Flip(true);

    // In flight it neither decides nor walks, and it is drawn over what it flies across.
    Ref<Monster> behaviour = summon.GetComponent<Monster>();
    if (Monster* m = behaviour.Get()) m->SetEnabled(false);
    auto lifted = std::make_shared<DrawOrderLift>(summon.gameObject());
    auto land = [behaviour, lifted] {
        if (Monster* m = behaviour.Get()) m->SetEnabled(true);
        lifted->Restore();
    };
    Rigidbody2D* body = summon.gameObject().GetComponentInChildren<Rigidbody2D>(true);
    Tween flight = body ? Tweens::Move(*body, Ext::Vector2D(landing), FlightSeconds)
                        : Tweens::Move(summon.transform(), landing, FlightSeconds);
    // OnKill runs after a completion as well as after a kill (its death stops its tweens).
    flight.OnKill(land);
}
