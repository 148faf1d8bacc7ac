#pragma once
// A bar drawn in the world (health over an actor's head): a fill picture that grows from the
// bar's left edge to `value` of its full width. The fill sits on a child with its own
// SpriteRenderer, pivoted in its centre; the slider sets its drawn width and its position.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpriteRenderer;

class SpriteSlider final : public Component {
public:
    float Value() const { return _value; }
    // Clamped to 0..1.
    void SetValue(float value);
    SpriteRenderer* Fill() const;

    void Awake() override;
    // "fill" (path of the fill's renderer), "width" (full width in local units), "value".
    const FieldTable& Fields() const override;

private:
    void UpdateVisuals();

    Ref<SpriteRenderer> _fill;
    float _width = 1;
    float _value = 1;
};
