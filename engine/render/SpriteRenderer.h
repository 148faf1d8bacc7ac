#pragma once
// Draws a sprite at its object's transform. Drawing order: sorting layer (SortingLayers order),
// then sorting order, then creation order. Only enabled renderers of active objects whose bounds
// meet the camera's view are drawn.

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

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

    // The hit flash: tints towards the blink colour by the strength (0..1).
    Color BlinkColor() const { return _blinkColor; }
    void SetBlinkColor(Color color) { _blinkColor = color; }
    float BlinkStrength() const { return _blinkStrength; }
    void SetBlinkStrength(float strength) { _blinkStrength = strength; }

    // World-space bounds of the drawn sprite (empty size without a sprite).
    Bounds GetBounds() const;

    // Template fields: "sprite" (sheet/name), "color", "flipX", "flipY", "sortingLayer",
    // "sortingOrder".
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const Sprite> _sprite;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    std::string _sortingLayer = "Default";
    int _sortingOrder = 0;
    Color _blinkColor = Color::White();
    float _blinkStrength = 0;
};
