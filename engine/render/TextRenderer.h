#pragma once
// A text drawn in the world, like a sprite: floating damage numbers, pick-up notes and other
// labels that sit on scene objects rather than on the screen's canvas.
//
// The text is rasterised in white into its own texture, once, and again only when the text, the
// font size, the alignment or the pixels per unit change; it is then drawn as this renderer's
// sprite, tinted by the renderer's colour, so colour and fade tweens cost nothing. Lines break at
// "\n". The object's position is at the vertical middle of the block and, horizontally, at its
// left edge, centre or right edge as the alignment says. An outline of a few font pixels draws
// a black rim around the glyphs (baked into the same texture, so it stays black under the tint):
// floating texts over a busy ground need it to be read.

#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Font.h"

class TextRenderer final : public SpriteRenderer {
public:
    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    TextRenderer();

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    // Pixels of the rasterised font.
    int FontSize() const { return _fontSize; }
    void SetFontSize(int pixels);
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style);
    // Font pixels of black rim around the glyphs; 0 for none.
    int Outline() const { return _outline; }
    void SetOutline(int pixels);
    Alignment GetAlignment() const { return _alignment; }
    void SetAlignment(Alignment alignment);
    // Font pixels per world unit: 32 makes a 32-pixel font one unit tall.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float pixelsPerUnit);

    // The rasterised picture; nullptr while the text is empty.
    const Texture* RenderedTexture() const { return _texture.get(); }

    // Template fields: "text", "fontSize", "fontStyle" ("Normal", "Bold", "Italic",
    // "BoldAndItalic"), "outline", "color", "sortingLayer", "sortingOrder", "pixelsPerUnit",
    // "alignment" ("Left", "Center", "Right").
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

private:
    void Rasterise();

    std::string _text;
    int _fontSize = 32;
    FontStyle _fontStyle = FontStyle::Normal;
    int _outline = 0;
    Alignment _alignment = Alignment::Center;
    float _pixelsPerUnit = 32.f;
    std::shared_ptr<Texture> _texture;
};
