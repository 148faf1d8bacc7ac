/*
 * Keeps a number within a range, shows it through the anchors of a fill and a handle, and turns
 * pointer positions back into values. Setters and pointer input go through Set, which clamps,
 * updates the visuals and tells listeners when the stored value really changed. A press on the
 * handle records the grab offset that later drags subtract; a press elsewhere moves the value at
 * once. Reading fields and enabling clamp the value without notifying.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Setting the stored value again clamps it to the new range, and listeners hear of it only if
    // that moved it. Raising the minimum from 0 to 3 with a value of 2 gives 3 and one call.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The limits are sorted first, so a slider whose minimum lies above its maximum still clamps
    // between the two.
    const float lo = std::min(_minValue, _maxValue), hi = std::max(_minValue, _maxValue);
    value = Mathf::Clamp(value, lo, hi);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

float Slider::Value() const { return _wholeNumbers ? std::round(_value) : _value; }

float Slider::NormalizedValue() const {
    // Equal ends would divide by zero below, so such a slider sits at its start.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0;
    // The signed range also works with swapped ends: from 10 to 0, a value of 8 gives (8 - 10) /
    // (0 - 10) = 0.2.
    return Mathf::Clamp01((Value() - _minValue) / (_maxValue - _minValue));
}

void Slider::SetNormalizedValue(float value) { SetValue(_minValue + (_maxValue - _minValue) * Mathf::Clamp01(value)); }

void Slider::Set(float value, bool notify) {
    const float clamped = ClampValue(value);
    const bool changed = clamped != _value;
    _value = clamped;
    // Value and visuals are settled before listeners run, so a callback sees the new state, and
    // one that sets the same value again causes no further call.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(_value);
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float t = NormalizedValue();
    // Replaces only the coordinate along the slider, so the anchors across it stay as they were
    // laid out.
    auto setAxis = [axis](Vector2 v, float value) {
        if (axis == 0) v.x = value; else v.y = value;
        return v;
    };
    if (RectTransform* fill = _fillRect.Get()) {
        Vector2 anchorMin = fill->AnchorMin(), anchorMax = fill->AnchorMax();
        // A reversed fill grows from the far end: at t = 0.25 it spans 0.75 to 1, where a forward
        // one spans 0 to 0.25.
        if (Reversed()) {
            anchorMin = setAxis(anchorMin, 1 - t);
            anchorMax = setAxis(anchorMax, 1);
        } else {
            anchorMin = setAxis(anchorMin, 0);
            anchorMax = setAxis(anchorMax, t);
        }
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = _handleRect.Get()) {
        const float at = Reversed() ? 1 - t : t;
        handle->SetAnchorMin(setAxis(handle->AnchorMin(), at));
        handle->SetAnchorMax(setAxis(handle->AnchorMax(), at));
    }
}

RectTransform& Slider::Track() const {
    for (RectTransform* part : {_handleRect.Get(), _fillRect.Get()})
        if (part)
            if (RectTransform* parent = part->ParentRect()) return *parent;
    return RectTransform::Of(gameObject());
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    const Rect track = Track().ScreenRect();
    const int axis = AxisIndex();
    const float length = axis == 0 ? track.width : track.height;
    // A track without length gives no position to read, so the value stays as it is.
    if (length <= 0) return;
    // Taking off the grab offset gives the place for the handle's centre. On a track 200 long that
    // starts at x = 100, a pointer at 160 with an offset of 10 gives (150 - 100) / 200 = 0.25, or
    // 0.75 when reversed.
    const Vector2 point = eventData.position - _grabOffset;
    float t = axis == 0 ? (point.x - track.x) / length : (point.y - track.y) / length;
    t = Mathf::Clamp01(t);
    SetNormalizedValue(Reversed() ? 1 - t : t);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(_value, false);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    // An offset left from an earlier grab of the handle would shift the jump to the pointer.
    _grabOffset = {};
    // Grabbing the handle keeps it where it was taken; elsewhere the value jumps to the pointer.
    RectTransform* handle = _handleRect.Get();
    if (handle && handle->ContainsScreenPoint(eventData.position)) {
        const Rect r = handle->ScreenRect();
        _grabOffset = eventData.position - r.Center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
    if (!IsInteractable() || eventData.button != PointerEventData::InputButton::Left) return;
    UpdateDrag(eventData);
}

const FieldTable& Slider::Fields() const {
    static constexpr const char* directions[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
    // The value is only listed here; ReadFields reads it after the range, because clamping needs
    // both ends.
    static const FieldTable table{Selectable::Fields(),
                                  {Field::Of<&Slider::_minValue>("minValue"), Field::Of<&Slider::_maxValue>("maxValue"),
                                   Field::Of<&Slider::_wholeNumbers>("wholeNumbers"),
                                   Field::Of<&Slider::_direction>("direction", directions),
                                   Field::With<&Slider::_fillRect, UiFields::ReadRect>("fillRect", FieldKind::Path),
                                   Field::With<&Slider::_handleRect, UiFields::ReadRect>("handleRect", FieldKind::Path),
                                   Field::Listed("value", FieldKind::Float)}};
    return table;
}

void Slider::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Selectable::ReadFields(fields, reader);
    // The value is clamped to the range that the table has just read.
    if (float value = _value; Fields::Read(fields, "value", value)) _value = ClampValue(value);
    // The fields went straight into the members and not through the setters, so the anchors are
    // brought up to date here.
    UpdateVisuals();
}
