#pragma once
// An orthographic camera looking down the z axis at its object's (x, y). The orthographic size is
// half the height of the view in world units; the width follows from the screen's aspect. The
// screen is Graphics::Current()'s output (1280x720 without one). Screen points are pixels with y
// up from the bottom-left, as Input reports them; z of a point passes through unchanged.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
    static Camera* Main();

    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color) { _backgroundColor = color; }

    // Screen size in pixels and width / height.
    static Vector2Int ScreenSize();
    float Aspect() const;
    // World centre of the view: the transform's x and y.
    Vector2 Center() const;
    // The world rectangle seen.
    Rect ViewBounds() const;
    // World units per screen pixel.
    float UnitsPerPixel() const;

    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // Template fields: "orthographicSize", "backgroundColor".
    const FieldTable& Fields() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.f;
    Color _backgroundColor{0.11f, 0.14f, 0.19f, 1.f};
    static inline std::vector<Camera*> _enabled;  // in the order they were enabled
};
