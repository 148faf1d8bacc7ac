#pragma once
// An actor's two target lists, refreshed from the culling grid: those it can see, best first
// (lowest CalcScore), and those of them it can shoot. Refreshed only by Update(), so between
// refreshes they may hold actors that died or walked away.

#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class Targets {
public:
    explicit Targets(VexCore::Person& owner);

    Targets& Update();
    bool HasTargetsInView();
    VexCore::Person* FirstTargetInView() const;
    bool HasTargetsForAttack();
    VexCore::Person* FirstTargetForAttack() const;
    float CalcScore(VexCore::Person& person) const;

    VexCore::Person* Viewer() const;
    void SetViewer(VexCore::Person* viewer);
    VexCore::Person* Attacker() const;
    void SetAttacker(VexCore::Person* attacker);
    const std::vector<Ref<VexCore::Person>>& ViewDstTargets() const { return viewDstTargets; }
    const std::vector<Ref<VexCore::Person>>& AtkDistTargets() const { return atkDistTargets; }
    // The persons in view at the last refresh with their scores, best first.
    const std::vector<std::pair<float, VexCore::Person*>>& LastScores() const { return _scored; }

private:
    Ref<VexCore::Person> _viewer;
    Ref<VexCore::Person> _attacker;
    std::vector<Ref<VexCore::Person>> viewDstTargets;
    std::vector<Ref<VexCore::Person>> atkDistTargets;
    // Scratch storage reused by every refresh, so a refresh does not allocate once warm.
    std::vector<VexCore::Person*> _area;
    std::vector<std::pair<float, VexCore::Person*>> _scored;
};
