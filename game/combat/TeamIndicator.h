#pragma once
// The coloured mark under an actor that shows its team (0 green, 1 red, 2 blue).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpriteRenderer;
namespace VexCore {
class Person;
}

class TeamIndicator final : public Component {
public:
    void Awake() override;
    // Scales the mark to (5 w, 2.5 w) for the width w of the actor's bounds.
    void Start() override;
    // Throws std::out_of_range("key not found") for a team without a colour.
    void SetTeam(int team);

private:
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<VexCore::Person> _person;
};
