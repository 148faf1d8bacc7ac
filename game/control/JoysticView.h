#pragma once
// The joystick's two screen pictures: the shadow where the finger went down and the knob where
// the joystick says it is. Both are hidden while the joystick is not in use. Unless it is handed
// authored pictures, it makes them itself under the canvas above its host, or under a canvas of
// the host's own object when there is none.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class GameObject;
class Transform;

class JoysticView {
public:
    // Uses authored pictures (either may be null, and is then made by Build).
    void Adopt(GameObject* knob, GameObject* shadow);
    // Makes the missing pictures under `host`, sized for a knob that travels `radius` pixels.
    void Build(GameObject& host, float radius);
    // Shows both at the given screen points (pixels, y up), or hides both.
    void Show(bool visible, Vector2 shadowAt, Vector2 knobAt);

    GameObject* Knob() const;
    GameObject* Shadow() const;

private:
    Ref<GameObject> _knob;
    Ref<GameObject> _shadow;
};
