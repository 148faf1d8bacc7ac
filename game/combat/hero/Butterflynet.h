#pragma once
// A net for catching small creatures: its swing is an animation among its children, hidden until
// UseNet plays its "Use" clip. No creature can be caught with it yet (CheckNet always refuses),
// and touching things does nothing.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
namespace VexCore {
class Person;
}

class Butterflynet : public Component {
public:
    static constexpr const char* UseClip = "Use";

    // Finds its person among its parents and its animation among its children, and hides it.
    void Start() override;
    // Shows the animation and plays its "Use" clip.
    void UseNet();
    bool CheckNet(int monsterLvl) const;

    VexCore::Person* GetPerson() const;
    Animator* GetAnimation() const;

private:
    Ref<VexCore::Person> _person;
    Ref<Animator> _animation;
};
