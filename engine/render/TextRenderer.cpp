/*
 * Renders a text into a texture and shows it through the base class as an ordinary sprite. Each
 * setter that affects the picture stores its value and redraws at once, but does nothing if the
 * value is unchanged. Template loading instead writes the fields directly and redraws once at the
 * end. The texture object is reused from one redraw to the next, while the sprite around it is new
 * each time.
 */
#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextOutline.h"

TextRenderer::TextRenderer() = default;

void TextRenderer::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Rasterise();
}

void TextRenderer::SetFontSize(int pixels) {
    // Clamping comes before the comparison, so 0 and -5 both count as 1 and a repeat of either
    // does not redraw.
    pixels = std::max(1, pixels);
    if (pixels == _fontSize) return;
    _fontSize = pixels;
    Rasterise();
}

void TextRenderer::SetFontStyle(FontStyle style) {
    if (style == _fontStyle) return;
    _fontStyle = style;
    Rasterise();
}

void TextRenderer::SetOutline(int pixels) {
    pixels = std::max(0, pixels);
    if (pixels == _outline) return;
    _outline = pixels;
    Rasterise();
}

void TextRenderer::SetAlignment(Alignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    Rasterise();
}

void TextRenderer::SetPixelsPerUnit(float pixelsPerUnit) {
    // A size of zero or less is ignored and the old value stays, because the sprite's size is
    // divided by it.
    if (pixelsPerUnit <= 0 || pixelsPerUnit == _pixelsPerUnit) return;
    _pixelsPerUnit = pixelsPerUnit;
    Rasterise();
}

void TextRenderer::Rasterise() {
    if (_text.empty()) {
        SetSprite(nullptr);
        return;
    }
    const Font& font = Font::Get(_fontStyle, _fontSize);
    const TextLayout layout = TextLayout::Build(_text, false, font, 0, 1);
    // The rim needs its margin on every side.
    const int width = layout.width + 2 * _outline;
    const int height = layout.Height() + 2 * _outline;
    // Tests the layout rather than width and height: with an outline of 2, an empty layout would
    // still come out 4 pixels wide.
    if (layout.width <= 0 || layout.Height() <= 0) {
        SetSprite(nullptr);
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    // The enum values 0, 1 and 2 become 0, 0.5 and 1, used both to shift the lines and as the
    // pivot's x; renumbering Alignment would break both.
    const float align = static_cast<float>(static_cast<int>(_alignment)) * 0.5f;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLayout::Line& line = layout.lines[index];
        // Shorter lines take their share of the spare width: in a 100-pixel layout with outline 2,
        // a 60-pixel line starts at 2, 22 or 42 for left, centre or right.
        const int x = _outline + static_cast<int>(std::lround(static_cast<float>(layout.width - line.width) * align));
        const int y = _outline + static_cast<int>(index) * layout.lineHeight;
        font.Render(std::string_view(layout.plain).substr(line.begin, line.end - line.begin), Color::White(), x, y,
                    pixels, width, height);
    }
    // Comes after the last line is drawn, so that it works on the complete text.
    TextOutline::Surround(pixels, width, height, _outline);
    // Reusing the texture keeps its Id and raises its Version, so back ends refresh one upload
    // instead of gathering a new one per text change.
    if (_texture) _texture->SetPixels(width, height, std::move(pixels));
    else _texture = std::make_shared<Texture>("text", width, height, std::move(pixels));

    // A fresh sprite each time: the old one may still be held by whoever asked for it.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "text";
    sprite->texture = _texture;
    sprite->rect = {0, 0, width, height};
    // The pivot refers to the full width, rim included, so left-aligned text has the rim's outer
    // edge on the object's position.
    sprite->pivot = {align, 0.5f};
    sprite->pixelsPerUnit = _pixelsPerUnit;
    SetSprite(std::move(sprite));
}

namespace {
void ReadFontSize(const Field& field, const nlohmann::json& value, int& size, TemplateReader&) {
    size = std::max(1, field.ValueAs<int>(value));
}

// Stricter than SetOutline: a negative value in a template is an error, while the setter turns it
// into 0. The pixels per unit below differ from their setter in the same way.
void ReadOutline(const Field& field, const nlohmann::json& value, int& outline, TemplateReader&) {
    const auto read = field.ValueAs<int>(value);
    if (read < 0) throw field.Error("must not be negative");
    outline = read;
}

void ReadPixelsPerUnit(const Field& field, const nlohmann::json& value, float& pixelsPerUnit, TemplateReader&) {
    const auto read = field.ValueAs<float>(value);
    if (read <= 0) throw field.Error("must be greater than 0");
    pixelsPerUnit = read;
}
}  // namespace

// Fields that shape the picture are bound to the members, not to the setters, so reading them does
// not redraw each time. Colour and sorting go through setters because those members are private to
// the base class. The alignment names follow the order of the enum values; keep the two in step.
const FieldTable& TextRenderer::Fields() const {
    static constexpr const char* fontStyles[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
    static constexpr const char* alignments[] = {"Left", "Center", "Right"};
    static const FieldTable table{
        Field::Of<&TextRenderer::_text>("text"),
        Field::With<&TextRenderer::_fontSize, ReadFontSize>("fontSize", FieldKind::Int),
        Field::Of<&TextRenderer::_fontStyle>("fontStyle", fontStyles),
        Field::With<&TextRenderer::_outline, ReadOutline>("outline", FieldKind::Int),
        Field::Set<&TextRenderer::SetColor>("color"),
        Field::Set<&TextRenderer::SetSortingLayerName>("sortingLayer"),
        Field::Set<&TextRenderer::SetSortingOrder>("sortingOrder"),
        Field::With<&TextRenderer::_pixelsPerUnit, ReadPixelsPerUnit>("pixelsPerUnit", FieldKind::Float),
        Field::Of<&TextRenderer::_alignment>("alignment", alignments)};
    return table;
}

void TextRenderer::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    // Needed because the fields were written past the setters; without it the sprite would not
    // show the values just read.
    Rasterise();
}
