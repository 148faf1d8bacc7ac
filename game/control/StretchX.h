#pragma once
// A picture with a box collider that grows to the right from its own origin: a beam or a tongue
// whose length its weapon sets in size.x, the picture and the collider following each frame.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class BoxCollider2D;
class SpriteRenderer;

class StretchX : public Component {
public:
    // Back to the short rest length: (0.5, the collider's height when it was created).
    void Reset();
    Vector2 NormalSize() const { return _normalSize; }

    void Awake() override;
    // After the weapon set the length this frame.
    void LateUpdate() override;

    // Length (x) and height (y) in local units; the weapon writes x.
    Vector2 size;

private:
    Ref<SpriteRenderer> _sprite;
    Ref<BoxCollider2D> _box;
    Vector2 _normalSize;
};
