#pragma once
// How console commands name actors: "hero", "#N" (the number `actors` prints) or an object name.
// The console numbers actors in the order it first meets them (spawned or listed), so that a
// script names the same actor by the same number on every run.

#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace VexCore {
class Person;
}

class ActorNumbers {
public:
    int NumberOf(VexCore::Person& person);
    VexCore::Person* Find(int number) const;

private:
    std::vector<Ref<VexCore::Person>> _known;
};

// Living actors of the scene, switched-off ones included, in creation order.
std::vector<VexCore::Person*> LivingActors();
// The living actor `which` names; throws ConsoleError when there is none.
VexCore::Person& FindActor(ActorNumbers& numbers, const std::string& which);
