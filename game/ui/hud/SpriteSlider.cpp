/*
 * Draws a bar by resizing and shifting one fill sprite. SetValue and Awake both end in
 * UpdateVisuals, which works everything out again from the width and the value.
 */
#include "game/ui/hud/SpriteSlider.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void SpriteSlider::SetValue(float value) {
    _value = Mathf::Clamp01(value);
    UpdateVisuals();
}

void SpriteSlider::Awake() { UpdateVisuals(); }

void SpriteSlider::UpdateVisuals() {
    SpriteRenderer* fill = _fill.Get();
    if (!fill) return;
    const float width = _width * _value;
    fill->SetDrawSize({width, fill->LocalSize().y});
    Transform& node = fill->transform();
    const Vector3 at = node.LocalPosition();
    // The centred fill is shifted by half the missing width to hold its left edge. With width 2
    // and value 0.5 it is drawn 1 wide at x = -0.5, covering -1 to 0.
    node.SetLocalPosition({(width - _width) / 2, at.y, at.z});
    // An empty bar draws nothing rather than a sliver of its fill.
    fill->SetEnabled(width > 0);
}

const FieldTable& SpriteSlider::Fields() const {
    static const FieldTable table{Field::Of<&SpriteSlider::_fill>("fill"), Field::Of<&SpriteSlider::_width>("width"),
                                  Field::Set<&SpriteSlider::SetValue>("value")};
    return table;
}

SpriteRenderer* SpriteSlider::Fill() const { return _fill.Get(); }
