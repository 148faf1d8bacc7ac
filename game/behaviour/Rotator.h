#pragma once
// Spins its object about its own z axis.

#include "engine/core/Component.h"

class Rotator : public Component {
public:
    void Update() override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    float speed = 0;  // degrees per second
};
