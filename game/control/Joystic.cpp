#include "game/control/Joystic.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"

namespace {
// Below this squared length a finger position counts as "no finger went down".
constexpr float NoStart = 1e-10f;
}  // namespace

Vector2 Joystic::GetDirection() { return _published.Normalized(); }

const FieldTable& Joystic::Fields() const {
    static const FieldTable table{Field::Of<&Joystic::_radius>("radius"), Field::Listed("knob", FieldKind::Path),
                                  Field::Listed("knobShadow", FieldKind::Path)};
    return table;
}

void Joystic::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    // The knob and its shadow are adopted together, and either may be left out.
    std::string knob, shadow;
    Fields::Read(fields, "knob", knob);
    Fields::Read(fields, "knobShadow", shadow);
    _view.Adopt(knob.empty() ? nullptr : &reader.ObjectAt(knob), shadow.empty() ? nullptr : &reader.ObjectAt(shadow));
}

void Joystic::Awake() {
    _view.Build(gameObject(), _radius);
    PlaceKnobs();
}

void Joystic::Update() {
    const int count = Input::TouchCount();
    if (count == 1) {
        const Touch touch = Input::GetTouch(0);
        switch (touch.phase) {
        case TouchPhase::Began:
            // A finger that lands on a button belongs to the button, this frame and for the
            // whole drag: without a start it never drives the joystick.
            if (Input::IsScreenPointOverUi(touch.position)) return;
            OnClick();
            startMousePosition = touch.position;
            break;
        case TouchPhase::Moved:
            if (startMousePosition.SqrMagnitude() >= NoStart) {
                currentMousePosition = touch.position;
                _inUse = true;
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled:
            Release();
            break;
        case TouchPhase::Stationary:
            break;
        }
    }
    // A second finger is a tap somewhere else: it lets go of the joystick.
    for (int i = 1; i < count; ++i) {
        const Touch touch = Input::GetTouch(i);
        if (Input::IsScreenPointOverUi(touch.position)) return;
        if (touch.phase == TouchPhase::Began) Release();
    }
    _direction = currentMousePosition - startMousePosition;
    _published = _inUse ? _direction : Vector2{};
    PlaceKnobs();
}

void Joystic::OnDisable() {
    Release();
    _direction = {};
    _published = {};
    PlaceKnobs();
}

void Joystic::Release() {
    startMousePosition = {};
    currentMousePosition = {};
    _inUse = false;
}

void Joystic::PlaceKnobs() {
    Vector2 knob = currentMousePosition;
    if (_direction.Magnitude() >= _radius) {
        const float a = std::atan2(_direction.y, _direction.x);
        knob = startMousePosition + Vector2{std::cos(a), std::sin(a)} * _radius;
    }
    _view.Show(_inUse, startMousePosition, knob);
}
