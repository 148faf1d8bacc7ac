#pragma once
// Shallow water: while the hero wades in it, it is slowed by 1 speed (one dot_slow modifier that
// lasts until it leaves) and the parts its Swim lists are hidden. Leaving takes every dot_slow
// off the hero, whatever slowed it. Placed on the map as a rectangle of `size` world units,
// drawn with `sprite` over the ground; without a size it is the base's circle.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "game/entities/Status.h"
#include "game/world/InteractiveObject.h"

class WaterDot : public InteractiveObject {
public:
    static constexpr float SlowSeconds = 1000;

    WaterDot();

    const VexCore::Status& SlowStatus() const { return *slowStatus; }
    // Template fields: "size" ([w, h] world units), "sprite" (the water's picture),
    // "sortingOrder".
    const FieldTable& Fields() const override;

    Vector2 size{};
    std::string sprite;
    int sortingOrder = 6;

protected:
    void OnAwake() override;
    void OnPersonEnter(VexCore::Person& other) override;
    void OnPersonExit(VexCore::Person& other) override;

private:
    std::shared_ptr<VexCore::Status> slowStatus;
    // The hero's colliders inside: it is in the water until the last one leaves.
    int _contacts = 0;
};
