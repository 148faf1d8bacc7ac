#pragma once
// The beam of a blaster: a stretchable picture (StretchX, on its object or below it) that
// grows to the right of its origin.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class StretchX;

class Ray : public Component {
public:
    void Awake() override;

    // Shows or hides the beam's object.
    void SetActive(bool active);
    bool Shown() const;
    // The beam's length in its own units.
    void SetLength(float len);
    float Length() const;
    // Turns the beam's right axis along `dir`.
    void SetDirection(Vector2 dir);

private:
    Ref<StretchX> _stretchX;
};
