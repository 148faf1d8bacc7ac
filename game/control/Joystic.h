#pragma once
// The floating on-screen joystick: the finger goes down anywhere outside the user interface and
// the drag from there is the direction the hero walks. There is no dead zone: any drag, however
// short, is a full-length direction. The mouse is the finger (the engine's Input turns it into
// touch 0).
//
// While it is in use its view shows the shadow where the finger went down and the knob where it
// is now, at most `radius` pixels away from the shadow. A template may name authored pictures
// ("knob", "knobShadow": object paths); otherwise the view makes them.

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/control/JoysticView.h"

class Joystic : public Component {
public:
    // The drag in screen pixels while the joystick is in use, else zero.
    static Vector2 Direction() { return _published; }
    // The unit vector of Direction (zero when it is zero).
    static Vector2 GetDirection();
    // A finger went down outside the user interface.
    static inline CallbackList<> OnClick;

    bool InUse() const { return _inUse; }
    float Radius() const { return _radius; }
    void SetRadius(float pixels) { _radius = pixels; }
    Vector2 StartMousePosition() const { return startMousePosition; }
    Vector2 CurrentMousePosition() const { return currentMousePosition; }
    GameObject* Knob() const { return _view.Knob(); }
    GameObject* KnobShadow() const { return _view.Shadow(); }

    // Fields: "radius" (screen pixels, default 60), "knob" and "knobShadow" (optional paths).
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;
    void Awake() override;
    void Update() override;
    // A joystick that goes away lets go: the hero must not keep walking on a stale drag.
    void OnDisable() override;

private:
    void Release();
    void PlaceKnobs();

    JoysticView _view;
    float _radius = 60;
    Vector2 startMousePosition;
    Vector2 currentMousePosition;
    Vector2 _direction;
    bool _inUse = false;
    static inline Vector2 _published;
};
