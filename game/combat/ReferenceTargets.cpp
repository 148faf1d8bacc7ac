/*
 * Finds the targets of one viewer by testing each person the grid returns around it. Search passes
 * the candidates through CanView, scores those that pass, sorts by score and then filters the
 * sorted list with CanShoot, so the reach list keeps the same order. No state is kept between
 * calls.
 */
#include "game/combat/ReferenceTargets.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/PersonCulling.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// Every read walks the modifiers.
float Sum(const Person& person, StatusType type) { return person.statusList.SumOfModifiers(type); }
int Whole(const Person& person, StatusType type) { return StatusList::Truncate(Sum(person, type)); }
bool Dead(const Person& person) { return Whole(person, StatusType::curhp) <= 0; }

bool CanHit(const Person& from, const Person& other) {
    if (other.IsDestroyed()) return false;
    if (Whole(from, StatusType::team) == Whole(other, StatusType::team)) return false;
    if (Dead(from) || Dead(other)) return false;
    if (other.immortal) return false;
    // Each condition names a stat the attacker must have above 0; an empty list sets no limit.
    for (const auto& condition : other.attackCondition)
        if (Sum(from, condition->type) <= 0) return false;
    return true;
}

bool CanView(const Person& viewer, const Person& other) {
    return CanHit(viewer, other) &&
           Ext::DistanceTo(viewer, other) <= static_cast<float>(Whole(viewer, StatusType::viewdst));
}

bool CanShoot(const Person& attacker, const Person& other) {
    // The shorter distance counts: attack 3 with view 8 reaches 3, measured to the target's
    // bounds, not its centre.
    const float reach = std::min(Sum(attacker, StatusType::atk_dst), Sum(attacker, StatusType::viewdst));
    return CanHit(attacker, other) &&
           Ext::IntersectCircleAndBounds(Ext::Vector2D(attacker.Bounds().center), reach, other.Bounds());
}

float Score(const Person& viewer, const Person& person) {
    const int damage = Whole(person, StatusType::dmg);
    const int rolled = Ext::Roll(Whole(person, StatusType::crit)) ? damage * 2 : damage;
    // Lower is better, and the +1 terms keep zero speed or damage from dividing by zero. Distance
    // 6, speed 2 and damage 3 give 6 / 3 / 4 = 0.5; a critical hit doubles the damage to 6 and
    // gives about 0.29.
    return Ext::DistanceTo(person, viewer) / (Sum(person, StatusType::spd) + 1) / static_cast<float>(rolled + 1);
}

}  // namespace

ReferenceTargets::Lists ReferenceTargets::Search(PersonCulling& culling, const Person& viewer, const Person* attacker) {
    Lists lists;
    const float radius = static_cast<float>(static_cast<int>(Sum(viewer, StatusType::viewdst)));
    for (Person* p : culling.GetPersonsInArea(Ext::Vector2D(viewer.transform().Position()), radius))
        if (CanView(viewer, *p)) lists.viewDst.emplace_back(Score(viewer, *p), p);
    std::sort(lists.viewDst.begin(), lists.viewDst.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    if (attacker)
        for (const auto& [score, p] : lists.viewDst)
            if (CanShoot(*attacker, *p)) lists.atkDist.push_back(p);
    return lists;
}
