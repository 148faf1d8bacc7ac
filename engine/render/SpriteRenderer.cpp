/*
 * Turns an object's transform, sprite, flips and draw size into the rectangle to draw, and keeps
 * the renderer registered with a Graphics while it is enabled. The placement is computed afresh
 * from the transform on each call, so nothing has to be updated when the object moves. Bounds are
 * derived from that same placement. Template loading finds the sprite by full name in the default
 * SpriteLibrary.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"

SpriteRenderer::SpriteRenderer() : _sequence(DrawOrder::NextSequence()) {}

SpriteRenderer::~SpriteRenderer() {
    // Covers a renderer destroyed while still registered, so that Graphics is not left holding it.
    if (_graphics) _graphics->Remove(*this);
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> sprite) { _sprite = std::move(sprite); }

void SpriteRenderer::SetSortingLayerName(std::string layer) { _sortingLayer = std::move(layer); }

void SpriteRenderer::SetMaterialColor(const std::string& key, Color color) {
    if (key == "_BlinkColor") _blinkColor = color;
}

void SpriteRenderer::SetMaterialFloat(const std::string& key, float value) {
    if (key == "_BlinkLimit") _blinkStrength = value;
}

Vector2 SpriteRenderer::LocalSize() const {
    // One non-zero component is enough to replace the sprite's size whole: (3, 0) gives width 3
    // and height 0, not the sprite's height.
    if (_drawSize.x != 0 || _drawSize.y != 0) return _drawSize;
    return _sprite ? _sprite->Size() : Vector2{};
}

// Example: a 16x32 sprite at 16 pixels per unit with pivot (0.5, 0) has size (1, 2) and local
// centre (0, 1). At scale 1 and angle 90 the offset becomes (-1, 0); if the object is also turned,
// it becomes (1, 0) and the angle -90.
SpriteRenderer::Placement SpriteRenderer::WorldPlacement() const {
    const Transform& t = transform();
    const Vector3 position = t.Position();
    const Vector3 scale = t.LossyScale();
    const float angle = t.Angle();
    const bool turned = t.Turned();

    Placement p;
    p.pivot = position;
    const Vector2 size = LocalSize();
    Vector3 local{};
    if (_sprite) {
        // The pivot stays on the position whatever size is drawn; flips mirror about it.
        local = {(0.5f - _sprite->pivot.x) * size.x, (0.5f - _sprite->pivot.y) * size.y, 0};
        if (_flipX) local.x = -local.x;
        if (_flipY) local.y = -local.y;
    }
    // World = position + turn(rotate(scale * local)); a turn after a rotation by a is a mirror
    // followed by a rotation by -a.
    Vector3 offset = Mathf::RotateAboutZ(Vector3::Scale(scale, local), angle);
    if (turned) offset.x = -offset.x;
    p.center = {position.x + offset.x, position.y + offset.y, position.z};
    // The size loses its sign here; a negative scale lives on in the flips below.
    p.size = {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
    p.angle = turned ? -angle : angle;
    // Each of the three mirrors toggles the result, so two cancel out: flipX with a scale of -1
    // draws unmirrored, and a turn on top mirrors it again.
    p.flipX = (_flipX != (scale.x < 0)) != turned;
    p.flipY = _flipY != (scale.y < 0);
    return p;
}

// Gives the upright box around the rotated rectangle: 4x2 at 90 degrees has c = 0 and s = 1, so it
// becomes 2x4. The absolute values make the result the same for angle and -angle.
Bounds SpriteRenderer::BoundsOf(const Placement& p) {
    const float rad = p.angle * Mathf::Deg2Rad;
    const float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    Bounds b;
    b.center = p.center;
    b.size = {c * p.size.x + s * p.size.y, s * p.size.x + c * p.size.y, 0};
    return b;
}

Bounds SpriteRenderer::GetBounds() const {
    if (!_sprite) return {transform().Position(), {}};
    return BoundsOf(WorldPlacement());
}

namespace {
void ReadSprite(const Field& field, const nlohmann::json& value, std::shared_ptr<const Sprite>& out, TemplateReader&) {
    const std::string name = field.ValueAs<std::string>(value);
    // The first lookup may load the whole art folder, so a malformed sheet there can surface here
    // as well.
    auto sprite = SpriteLibrary::Default().Find(name);
    if (!sprite) throw field.Error("no sprite named \"" + name + "\"");
    out = std::move(sprite);
}
}  // namespace

const FieldTable& SpriteRenderer::Fields() const {
    static const FieldTable table{Field::With<&SpriteRenderer::_sprite, ReadSprite>("sprite", FieldKind::Sprite),
                                  Field::Of<&SpriteRenderer::_color>("color"),
                                  Field::Of<&SpriteRenderer::_flipX>("flipX"),
                                  Field::Of<&SpriteRenderer::_flipY>("flipY"),
                                  Field::Of<&SpriteRenderer::_sortingLayer>("sortingLayer"),
                                  Field::Of<&SpriteRenderer::_sortingOrder>("sortingOrder"),
                                  Field::Of<&SpriteRenderer::_drawSize>("drawSize")};
    return table;
}

void SpriteRenderer::OnEnable() {
    // Without a current Graphics the renderer stays unregistered; this method does not try again
    // until it is next called.
    if (Graphics* graphics = Graphics::Current()) graphics->Add(*this);
}

void SpriteRenderer::OnDisable() {
    // Uses the Graphics it was registered with, since Current() may be a different one by now.
    if (_graphics) _graphics->Remove(*this);
}
