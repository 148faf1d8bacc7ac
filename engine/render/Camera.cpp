/*
 * Enabled cameras enter a shared list and leave it when disabled, and Main picks from that list.
 * The view's bounds and both point conversions are worked out on each call from the screen size,
 * the transform and the orthographic size, so a resize or a move needs no update step.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"


Camera* Camera::Main() {
    for (Camera* camera : _enabled)
        if (camera->CompareTag("MainCamera")) return camera;
    return _enabled.empty() ? nullptr : _enabled.front();
}

Vector2Int Camera::ScreenSize() {
    const Graphics* graphics = Graphics::Current();
    const Vector2Int size = graphics ? graphics->ScreenSize() : Vector2Int{1280, 720};
    // At least one pixel each way, so that Aspect and UnitsPerPixel never divide by zero.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

float Camera::Aspect() const {
    const Vector2Int size = ScreenSize();
    return static_cast<float>(size.x) / static_cast<float>(size.y);
}

Vector2 Camera::Center() const { return transform().Position(); }

Rect Camera::ViewBounds() const {
    const float height = 2 * _orthographicSize;
    const float width = height * Aspect();
    const Vector2 c = Center();
    return {c.x - width / 2, c.y - height / 2, width, height};
}

float Camera::UnitsPerPixel() const { return 2 * _orthographicSize / static_cast<float>(ScreenSize().y); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector2Int size = ScreenSize();
    const Vector2 c = Center();
    // Needs an orthographic size other than zero. With size 5 on 1280x720 this is 720 / 10 = 72,
    // so a point one unit right of the centre gets x = 640 + 72 = 712.
    const float pixelsPerUnit = 1 / UnitsPerPixel();
    return {static_cast<float>(size.x) / 2.f + (world.x - c.x) * pixelsPerUnit, static_cast<float>(size.y) / 2.f + (world.y - c.y) * pixelsPerUnit, world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector2Int size = ScreenSize();
    const Vector2 c = Center();
    const float unitsPerPixel = UnitsPerPixel();
    return {c.x + (screen.x - static_cast<float>(size.x) / 2.f) * unitsPerPixel, c.y + (screen.y - static_cast<float>(size.y) / 2.f) * unitsPerPixel, screen.z};
}

const FieldTable& Camera::Fields() const {
    static const FieldTable table{Field::With<&Camera::_orthographicSize, ReadPositive>("orthographicSize", FieldKind::Float),
                                  Field::Of<&Camera::_backgroundColor>("backgroundColor")};
    return table;
}

void Camera::OnEnable() { _enabled.push_back(this); }

// Erasing keeps the order of the others, so Main still falls back to the one enabled earliest.
void Camera::OnDisable() {
    auto it = std::find(_enabled.begin(), _enabled.end(), this);
    if (it != _enabled.end()) _enabled.erase(it);
}
