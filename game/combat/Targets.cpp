#include "game/combat/Targets.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/PersonCulling.h"

using VexCore::Person;

namespace {

// Drops the actors that were destroyed since the last refresh.
void RemoveDestroyed(std::vector<Ref<Person>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const Ref<Person>& p) { return !p; }), list.end());
}

}  // namespace

Targets::Targets(Person& owner) : _viewer(&owner), _attacker(&owner) {}

Targets& Targets::Update() {
    viewDstTargets.clear();
    atkDistTargets.clear();
    _scored.clear();
    Person* viewer = _viewer.Get();
    PersonCulling* culling = PersonCulling::TryInstance();
    // Without the culling grid nobody is near anybody.
    if (!viewer || !culling) return *this;

    const float radius = static_cast<float>(static_cast<int>(viewer->statusList.SumType(VexCore::StatusType::viewdst)));
    // The viewer's own team can never be seen as a target, so the grid is asked for the others
    // only, in the order of its cell walk.
    culling->GetHostilesInArea(Ext::Vector2D(viewer->transform().Position()), radius, viewer->statusList.Team(), _area);

    // Each score once: it reads the target's damage, which rolls its critical hit every time.
    for (Person* p : _area)
        if (viewer->CheckCanViewTo(p)) _scored.emplace_back(CalcScore(*p), p);
    std::sort(_scored.begin(), _scored.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });

    Person* attacker = _attacker.Get();
    for (const auto& [score, p] : _scored) {
        viewDstTargets.emplace_back(p);
        if (attacker && attacker->CheckCanShootTo(p)) atkDistTargets.emplace_back(p);
    }
    return *this;
}

bool Targets::HasTargetsInView() {
    RemoveDestroyed(viewDstTargets);
    return !viewDstTargets.empty();
}

Person* Targets::FirstTargetInView() const { return viewDstTargets.empty() ? nullptr : viewDstTargets.front().Get(); }

bool Targets::HasTargetsForAttack() {
    RemoveDestroyed(atkDistTargets);
    return !atkDistTargets.empty();
}

Person* Targets::FirstTargetForAttack() const { return atkDistTargets.empty() ? nullptr : atkDistTargets.front().Get(); }

float Targets::CalcScore(Person& person) const {
    const Person* viewer = _viewer.Get();
    const float distance = viewer ? Ext::DistanceTo(person, *viewer) : 0.f;
    // Lower is better: near first, then fast and hard-hitting.
    return distance / (person.statusList.SumType(VexCore::StatusType::spd) + 1) /
           static_cast<float>(person.statusList.Dmg() + 1);
}

Person* Targets::Viewer() const { return _viewer.Get(); }
void Targets::SetViewer(Person* viewer) { _viewer = viewer; }
Person* Targets::Attacker() const { return _attacker.Get(); }
void Targets::SetAttacker(Person* attacker) { _attacker = attacker; }
