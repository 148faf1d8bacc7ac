#pragma once
// The root of an equipment visual (a helmet, chest armour or boots drawn on an actor): it knows
// the visual's sprite renderer, so that the actor can draw it just above the body part it sits on.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpriteRenderer;

class Skin final : public Component {
public:
    // The first sprite renderer of the visual (its own or one below it), or null.
    SpriteRenderer* GetRenderers();
    void SetSortingOrder(int order);

private:
    Ref<SpriteRenderer> spriteRenderer;
};
