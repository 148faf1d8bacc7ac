#pragma once
// Something drawn in a canvas: an image or a text. Its colour multiplies what it draws, and so do
// the tint that a control's transition puts on it and the opacity of the canvas groups above it.
// With raycastTarget set it catches the pointer inside its rectangle.

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Canvas;
class RectTransform;
class RenderBackend;
class Texture;

class Graphic : public Component {
public:
    struct DrawContext {
        RenderBackend& backend;
        float alpha;         // product of the canvas groups above
        float screenHeight;  // for turning y-up screen rectangles into the back end's y-down ones
        // A screen rectangle (y up) in the back end's pixels (y down).
        Rect ToOutput(const Rect& screenRect) const {
            return {screenRect.x, screenHeight - (screenRect.y + screenRect.height), screenRect.width, screenRect.height};
        }
    };

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }
    // The colour a control's transition multiplies in, apart from the graphic's own colour.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Colour × tint × opacity, as drawn.
    Color DrawColor(float alpha) const;

    RectTransform& rectTransform() const;
    // The root canvas the graphic is under, or nullptr.
    Canvas* GetCanvas() const;

    virtual void Draw(DrawContext& context) = 0;
    virtual bool IsRaycastHit(Vector2 screenPoint) const;
    // Sizes the element to its content (an image to its sprite); nothing by default.
    virtual void SetNativeSize() {}

    // A plain white pixel, for images without a sprite.
    static const std::shared_ptr<Texture>& WhiteTexture();

    void Awake() override;
    const FieldTable& Fields() const override;

protected:
    explicit Graphic(Color color = Color::White()) : _color(color) {}

private:
    Color _color;
    Color _tint = Color::White();
    bool _raycastTarget = true;
};
