#pragma once
// Draws a sprite at its object's transform. Drawing order: sorting layer (SortingLayers order),
// then sorting order, then the foot's height on the screen (lower is nearer and drawn later),
// then creation order; see DrawOrder and SortingGroup. Only enabled renderers of active objects
// whose bounds meet the camera's view are drawn.
//
// The picture sits with the sprite's pivot on the object's position; the transform's scale,
// rotation about z and 180-degree turn (a mirror of x) apply to it, and flipX / flipY mirror it
// about the pivot. The renderer registers with Graphics::Current() while enabled.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

class Graphics;

class SpriteRenderer : public Component {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    // Sprites are shared with their sheet; nullptr draws nothing.
    const std::shared_ptr<const Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<const Sprite> sprite);

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }

    const std::string& SortingLayerName() const { return _sortingLayer; }
    void SetSortingLayerName(std::string layer);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Creation number: the last tie break of the drawing order.
    std::uint64_t Sequence() const { return _sequence; }

    // The hit flash: tints towards the blink colour by the strength (0..1).
    Color BlinkColor() const { return _blinkColor; }
    void SetBlinkColor(Color color) { _blinkColor = color; }
    float BlinkStrength() const { return _blinkStrength; }
    void SetBlinkStrength(float strength) { _blinkStrength = strength; }

    // The material's named properties: "_BlinkColor" is the blink colour and "_BlinkLimit" the
    // blink strength; other names are ignored (the material has no other properties).
    void SetMaterialColor(const std::string& key, Color color);
    void SetMaterialFloat(const std::string& key, float value);

    // Size drawn in local units before the transform's scale; (0, 0) draws the sprite's own size.
    // Stretching decorations set it.
    Vector2 DrawSize() const { return _drawSize; }
    void SetDrawSize(Vector2 size) { _drawSize = size; }
    // The size drawn in local units: DrawSize when set, else the sprite's size.
    Vector2 LocalSize() const;

    // Where the picture lands in the world: its centre, size in world units, angle (degrees,
    // counter-clockwise) and the mirrors to apply before rotating.
    struct Placement {
        Vector3 pivot;  // the object's position: the sprite's foot, which sorts it
        Vector3 center;
        Vector2 size;
        float angle = 0;
        bool flipX = false;
        bool flipY = false;
    };
    Placement WorldPlacement() const;
    // World-space bounds of the drawn sprite (empty size at the object's position without a sprite).
    Bounds GetBounds() const;
    static Bounds BoundsOf(const Placement& placement);

    // Template fields: "sprite" (sheet/name), "color", "flipX", "flipY", "sortingLayer",
    // "sortingOrder", "drawSize".
    const FieldTable& Fields() const override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    Color _blinkColor = Color::White();
    float _blinkStrength = 0;
    Vector2 _drawSize{};

    // Registration with a Graphics: its list index (for removal in constant time). The sequence
    // number keeps renderers of equal layer and order in creation order.
    Graphics* _graphics = nullptr;
    std::size_t _graphicsIndex = 0;
    std::uint64_t _sequence = 0;
};
