#pragma once
// The plain target search, step by step as actors have always searched: every actor of the cells
// around the viewer is tested, and every stat is summed afresh from the modifiers at each read
// (both teams of every pair, every health, range, speed and damage). Slow in a crowd; it stays as
// the yardstick that Targets (hostile side from the grid, cached sums) must match target for
// target, order and score, and as its speed baseline.

#include <utility>
#include <vector>

class PersonCulling;
namespace VexCore {
class Person;
}

class ReferenceTargets {
public:
    struct Lists {
        // The persons in view with their scores, best first.
        std::vector<std::pair<float, VexCore::Person*>> viewDst;
        std::vector<VexCore::Person*> atkDist;
    };

    // The two lists of `viewer`, with reach measured from `attacker` (none: no reach list).
    // Rolls the critical hits of the scored persons as Targets::Update does, in the same order.
    static Lists Search(PersonCulling& culling, const VexCore::Person& viewer, const VexCore::Person* attacker);
};
