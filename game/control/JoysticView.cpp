#include "game/control/JoysticView.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Above the game's own windows, so the player always sees where the finger is.
constexpr int CanvasOrder = 100;

GameObject* MakePicture(const char* name, const char* sprite, Transform& parent, float diameter, Color fallback) {
    GameObject* object = GameObject::Create(name, &parent);
    RectTransform::Of(*object).SetSizeDelta({diameter, diameter});
    Image* image = object->AddComponent<Image>();
    if (auto found = SpriteLibrary::Default().Find(sprite)) image->SetSprite(std::move(found));
    else image->SetColor(fallback);
    // The joystick's own pictures must never count as user interface under the finger.
    image->SetRaycastTarget(false);
    object->SetActive(false);
    return object;
}

void Place(GameObject* object, bool visible, Vector2 screenPoint) {
    if (!object) return;
    if (object->ActiveSelf() != visible) object->SetActive(visible);
    if (visible) RectTransform::Of(*object).SetScreenPosition(screenPoint);
}

}  // namespace

void JoysticView::Adopt(GameObject* knob, GameObject* shadow) {
    _knob = knob;
    _shadow = shadow;
}

void JoysticView::Build(GameObject& host, float radius) {
    if (_knob && _shadow) return;
    Canvas* canvas = host.GetComponentInParent<Canvas>();
    if (!canvas) {
        canvas = host.AddComponent<Canvas>();
        canvas->SetSortingOrder(CanvasOrder);
    }
    // Canvas units that come out at the radius in pixels.
    const float scale = canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.f;
    const float shadow = 2 * radius / scale;
    // The shadow first, so that the knob is drawn over it.
    if (!_shadow)
        _shadow = MakePicture("JoysticShadow", "ui/joystickShadow", host.transform(), shadow, Color{0.1f, 0.1f, 0.16f, 0.3f});
    if (!_knob) _knob = MakePicture("JoysticKnob", "ui/joystickKnob", host.transform(), shadow / 2, Color{1, 1, 1, 0.6f});
}

void JoysticView::Show(bool visible, Vector2 shadowAt, Vector2 knobAt) {
    Place(_shadow.Get(), visible, shadowAt);
    Place(_knob.Get(), visible, knobAt);
}

GameObject* JoysticView::Knob() const { return _knob.Get(); }
GameObject* JoysticView::Shadow() const { return _shadow.Get(); }
