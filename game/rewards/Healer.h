#pragma once
// A heal spot of a level: while it is ready, the hero stepping into its trigger is offered a heal
// (the heal boost's offer and reward). With free heals switched on the heal costs no offer. A
// spot that is not ready is drawn faded and shows no heart.

#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameObject;
class SpriteRenderer;

namespace VexCore {
class Person;
}

class Healer final : public Component {
public:
    void Awake() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    void SetReady(bool ready);
    bool IsReady() const { return isReady; }
    void ExecuteHeal(VexCore::Person& enterPerson);
    // Free heals: "HP IS FULL" for a hero at full health, else the heal at once.
    void TryFreeHeal(VexCore::Person& enterPerson);
    // The reward: the heal boost's heal, with its cooldown.
    void HealAction(VexCore::Person& enterPerson);
    void SetPosition(Vector2 position);

    // Whether heals need no offer. Off until remote configuration can switch it on.
    static inline bool FreeHeals = false;

    CallbackList<> OnDie;
    Color DisableColor{1, 1, 1, 0.4f};

    // "isReady", "views" (paths below the spot whose sprite renderers, and their children's,
    // are tinted), "heart", "disableColor".
    const FieldTable& Fields() const override;

private:
    bool isReady = false;
    std::vector<std::string> views;
    Ref<GameObject> heart;
    std::vector<Ref<SpriteRenderer>> _renderers;
};
