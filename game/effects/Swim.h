#pragma once
// On the hero: the parts of its picture (its feet, its weapon) that the water hides while it
// wades, listed as paths below the hero.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Swim : public Component {
public:
    // Finds the listed parts.
    void Awake() override;
    // Shows every listed part (`val` true) or hides it.
    void SetActive(bool val);
    bool InWater() const { return _inWater; }
    // Template field: "elements" (paths below the hero).
    const FieldTable& Fields() const override;

    std::vector<Ref<GameObject>> elements;

private:
    std::vector<std::string> _elementPaths;
    bool _inWater = false;
};
