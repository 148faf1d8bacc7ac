#pragma once
// Spins its object about its own z axis.

#include "engine/core/Component.h"

class Rotator : public Component {
public:
    void Update() override;
    const FieldTable& Fields() const override;

    float speed = 0;  // degrees per second
};
