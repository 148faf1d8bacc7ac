#include "engine/render/TextRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/JsonFields.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextOutline.h"
#include "engine/ui/UiFields.h"

TextRenderer::TextRenderer() = default;

void TextRenderer::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Rasterise();
}

void TextRenderer::SetFontSize(int pixels) {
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
    if (layout.width <= 0 || layout.Height() <= 0) {
        SetSprite(nullptr);
        return;
    }
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    const float align = static_cast<float>(static_cast<int>(_alignment)) * 0.5f;
    for (std::size_t index = 0; index < layout.lines.size(); ++index) {
        const TextLayout::Line& line = layout.lines[index];
        const int x = _outline + static_cast<int>(std::lround(static_cast<float>(layout.width - line.width) * align));
        const int y = _outline + static_cast<int>(index) * layout.lineHeight;
        font.Render(std::string_view(layout.plain).substr(line.begin, line.end - line.begin), Color::White(), x, y,
                    pixels, width, height);
    }
    TextOutline::Surround(pixels, width, height, _outline);
    if (_texture) _texture->SetPixels(width, height, std::move(pixels));
    else _texture = std::make_shared<Texture>("text", width, height, std::move(pixels));

    // A fresh sprite each time: the old one may still be held by whoever asked for it.
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "text";
    sprite->texture = _texture;
    sprite->rect = {0, 0, width, height};
    sprite->pivot = {align, 0.5f};
    sprite->pixelsPerUnit = _pixelsPerUnit;
    SetSprite(std::move(sprite));
}

void TextRenderer::ReadFields(const nlohmann::json& fields, TemplateReader&) {
    Fields::Read(fields, "text", _text);
    int fontSize = _fontSize;
    if (Fields::Read(fields, "fontSize", fontSize)) _fontSize = std::max(1, fontSize);
    UiFields::ReadEnum(fields, "fontStyle", {"Normal", "Bold", "Italic", "BoldAndItalic"}, _fontStyle);
    int outline = _outline;
    if (Fields::Read(fields, "outline", outline)) {
        if (outline < 0) throw FieldError("field \"outline\": must not be negative");
        _outline = outline;
    }
    Color color = GetColor();
    if (Fields::Read(fields, "color", color)) SetColor(color);
    std::string layer;
    if (Fields::Read(fields, "sortingLayer", layer)) SetSortingLayerName(std::move(layer));
    int order = 0;
    if (Fields::Read(fields, "sortingOrder", order)) SetSortingOrder(order);
    float pixelsPerUnit = _pixelsPerUnit;
    if (Fields::Read(fields, "pixelsPerUnit", pixelsPerUnit)) {
        if (pixelsPerUnit <= 0) throw FieldError("field \"pixelsPerUnit\": must be greater than 0");
        _pixelsPerUnit = pixelsPerUnit;
    }
    UiFields::ReadEnum(fields, "alignment", {"Left", "Center", "Right"}, _alignment);
    Rasterise();
}
