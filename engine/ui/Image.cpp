/*
 * Turns a sprite, or a white pixel when there is none, into textured rectangles for the back end.
 * Draw works out the colour and screen rectangle, drops images that wouldn't show, and then picks
 * the sliced, filled or stretched path. Screen rectangles have y pointing up while output and
 * texture rows run down, so each path converts with ToOutput just before drawing and picks its
 * source rows to match. Fields lets templates set the same members that these paths read.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/core/JsonFields.h"
#include "engine/render/RenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace {
// Without a sprite the source is the single pixel of WhiteTexture, so the style's colour fills the
// rectangle.
RectInt FullSource(const Sprite* sprite) { return sprite ? sprite->rect : RectInt{0, 0, 1, 1}; }
}  // namespace

Vector2 Image::NativeSize() const {
    if (!_sprite) return {};
    // A sprite with half the reference pixels per unit gets 2 canvas units per pixel, so 64 pixels
    // become 128 units.
    const float unitsPerPixel = Canvas::ReferencePixelsPerUnit / _sprite->pixelsPerUnit;
    return {static_cast<float>(_sprite->rect.width) * unitsPerPixel, static_cast<float>(_sprite->rect.height) * unitsPerPixel};
}

void Image::SetNativeSize() {
    if (!_sprite) return;
    RectTransform& rect = rectTransform();
    // Brings both anchors to one point before setting the size, so that the element no longer
    // stretches with its parent.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(NativeSize());
}

void Image::Draw(DrawContext& context) {
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0) return;
    Rect screen = rectTransform().ScreenRect();
    if (screen.width <= 0 || screen.height <= 0) return;
    // A sliced image without a sprite or without borders has nothing to keep fixed and falls
    // through to the stretched path. DrawSliced relies on this check, as it uses the sprite
    // without testing it.
    if (_type == Type::Sliced && _sprite && (_border[0] > 0 || _border[1] > 0 || _border[2] > 0 || _border[3] > 0)) {
        DrawSliced(context, screen, color);
        return;
    }
    if (_type == Type::Filled) {
        DrawFilled(context, screen, color);
        return;
    }
    if (_preserveAspect && _sprite && _sprite->rect.height > 0) {
        const float aspect = static_cast<float>(_sprite->rect.width) / static_cast<float>(_sprite->rect.height);
        // Shrinks the side that is too long and centres the result. A square sprite in a 200 by
        // 100 rectangle has aspect 1 against 2, so the width becomes 100 and x moves by 50.
        if (screen.width / screen.height > aspect) {
            const float width = screen.height * aspect;
            screen.x += (screen.width - width) / 2;
            screen.width = width;
        } else {
            const float height = screen.width / aspect;
            screen.y += (screen.height - height) / 2;
            screen.height = height;
        }
    }
    DrawStyle style;
    style.color = color;
    const Texture& texture = _sprite ? *_sprite->texture : *WhiteTexture();
    context.backend.DrawTexture(texture, FullSource(_sprite.get()), context.ToOutput(screen), style);
}

void Image::DrawSliced(DrawContext& context, const Rect& screen, Color color) {
    const RectInt src = _sprite->rect;
    // Border widths on screen: sprite pixels through canvas units to screen pixels.
    const Vector2 scale = rectTransform().ScreenScale();
    const float unitsPerPixel = Canvas::ReferencePixelsPerUnit / _sprite->pixelsPerUnit;
    // A mirrored element can have a negative scale, but a border width must stay positive, hence
    // the absolute values.
    float left = _border[0] * unitsPerPixel * std::abs(scale.x), right = _border[2] * unitsPerPixel * std::abs(scale.x);
    float bottom = _border[1] * unitsPerPixel * std::abs(scale.y), top = _border[3] * unitsPerPixel * std::abs(scale.y);
    // A rectangle smaller than its corners shrinks them alike rather than turning them inside out.
    if (left + right > screen.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 40 / 60 to 20 each, which leaves no
        // room for the middle column.
        const float k = screen.width / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > screen.height && top + bottom > 0) {
        const float k = screen.height / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const Rect out = context.ToOutput(screen);
    const int bl = static_cast<int>(_border[0]), bb = static_cast<int>(_border[1]);
    const int br = static_cast<int>(_border[2]), bt = static_cast<int>(_border[3]);
    // Four cuts per axis bound three columns and three rows. The source cuts are in whole texture
    // pixels and the output cuts in screen pixels, but both must keep the same order, because the
    // loop pairs them by index. Row 0 is the top one, so it takes the top border although that
    // comes last in the array.
    const int sx[4] = {src.x, src.x + bl, src.x + src.width - br, src.x + src.width};
    const int sy[4] = {src.y, src.y + bt, src.y + src.height - bb, src.y + src.height};  // from the top
    const float dx[4] = {out.x, out.x + left, out.x + out.width - right, out.x + out.width};
    const float dy[4] = {out.y, out.y + top, out.y + out.height - bottom, out.y + out.height};
    DrawStyle style;
    style.color = color;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const RectInt source{sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]};
            const Rect dest{dx[column], dy[row], dx[column + 1] - dx[column], dy[row + 1] - dy[row]};
            // Skips empty pieces, such as the outer rows when only the left and right borders are
            // set; then just three pieces are drawn.
            if (source.width <= 0 || source.height <= 0 || dest.width <= 0 || dest.height <= 0) continue;
            context.backend.DrawTexture(*_sprite->texture, source, dest, style);
        }
    }
}

void Image::DrawFilled(DrawContext& context, const Rect& screen, Color color) {
    if (_fillAmount <= 0) return;
    Rect part = screen;
    RectInt source = FullSource(_sprite.get());
    const bool fromEnd = _fillOrigin == FillOrigin::End;
    if (_fillMethod == FillMethod::Horizontal) {
        // The source is cut by the same share as the rectangle, so the picture is uncovered rather
        // than squeezed. At 0.25 from the end, a width of 200 becomes 50, moved by 150, and a
        // 64-pixel source becomes 16 pixels, moved by 48.
        part.width = screen.width * _fillAmount;
        if (fromEnd) part.x = screen.x + screen.width - part.width;
        if (_sprite) {
            // Rounding could give 0 for a small fill, so at least one source pixel is kept.
            const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * _fillAmount)));
            if (fromEnd) source.x += source.width - width;
            source.width = width;
        }
    } else {
        part.height = screen.height * _fillAmount;
        // This rectangle still has y pointing up, so a fill from the end is moved towards the top.
        if (fromEnd) part.y = screen.y + screen.height - part.height;
        if (_sprite) {
            // Texture rows run from the top: a fill from the bottom keeps the lower rows.
            const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(source.height) * _fillAmount)));
            if (!fromEnd) source.y += source.height - height;
            source.height = height;
        }
    }
    DrawStyle style;
    style.color = color;
    const Texture& texture = _sprite ? *_sprite->texture : *WhiteTexture();
    context.backend.DrawTexture(texture, source, context.ToOutput(part), style);
}

namespace {
// [left, bottom, right, top]
void ReadBorder(const Field& field, const nlohmann::json& value, std::array<float, 4>& border, TemplateReader&) {
    // The whole array is checked before anything is written, so a rejected value leaves the border
    // as it was.
    if (!value.is_array() || value.size() != 4 || !std::all_of(value.begin(), value.end(), [](const auto& v) { return v.is_number(); }))
        throw field.Error("expected [left, bottom, right, top]");
    for (std::size_t i = 0; i < 4; ++i) border[i] = value[i].template get<float>();
}
}  // namespace

const FieldTable& Image::Fields() const {
    static constexpr const char* types[] = {"Simple", "Sliced", "Tiled", "Filled"};
    static constexpr const char* methods[] = {"Horizontal", "Vertical"};
    static constexpr const char* origins[] = {"Start", "End"};
    // The fill amount goes through its setter, which limits a template's value to the range 0 to 1
    // that DrawFilled counts on to stay inside the rectangle.
    static const FieldTable table{Graphic::Fields(),
                                  {Field::With<&Image::_sprite, UiFields::ReadSprite>("sprite", FieldKind::Sprite),
                                   Field::Of<&Image::_type>("imageType", types),
                                   Field::Of<&Image::_fillMethod>("fillMethod", methods),
                                   Field::Of<&Image::_fillOrigin>("fillOrigin", origins),
                                   Field::Set<&Image::SetFillAmount>("fillAmount"),
                                   Field::Of<&Image::_preserveAspect>("preserveAspect"),
                                   Field::With<&Image::_border, ReadBorder>("border", FieldKind::Insets)}};
    return table;
}
