#pragma once
// The "you can craft" hint: shown while something can be crafted, hidden otherwise. The first
// craft marks the hint as passed in the preferences ("craft_tutorial" = 1).

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/EventListener.h"
#include "game/frame/Events.h"

class GameObject;

class CraftTutorial final : public Component, public EventListener<Events::Craft>, public EventListener<Events::CanCraft> {
public:
    static constexpr const char* SavedKey = "craft_tutorial";

    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(Events::Craft e) override;
    void OnEvent(Events::CanCraft e) override;
    // Writes 1 under SavedKey.
    void Passed();

    // "craftMessage": the hint object's path.
    const FieldTable& Fields() const override;

    Ref<GameObject> craftMessage;

private:
    std::array<Connection, 2> _eventConnections;  // crafts and the can-craft signal, while enabled
};
