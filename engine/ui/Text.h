#pragma once
// A text label. Its lines are laid out in the element's rectangle (wrapped at its width unless
// the horizontal overflow says otherwise, cut to the lines that fit its height unless the
// vertical overflow says otherwise) and aligned at one of nine positions. With best fit the font
// size is the largest between the minimum and maximum at which the text fits the rectangle.
//
// The text is rasterised into a texture at the screen's pixel size, once, and again only when
// its text, size, style, alignment or rectangle changes; colour and opacity changes cost nothing.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextLayout.h"

class Text final : public Graphic, public ILayoutElement {
public:
    enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
    enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

    Text();

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size) { _fontSize = size; }
    FontStyle GetFontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle style) { _fontStyle = style; }
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    HorizontalWrapMode HorizontalOverflow() const { return _horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { _horizontalOverflow = mode; }
    VerticalWrapMode VerticalOverflow() const { return _verticalOverflow; }
    void SetVerticalOverflow(VerticalWrapMode mode) { _verticalOverflow = mode; }
    bool ResizeTextForBestFit() const { return _bestFit; }
    void SetResizeTextForBestFit(bool value) { _bestFit = value; }
    int ResizeTextMinSize() const { return _minSize; }
    void SetResizeTextMinSize(int size) { _minSize = size; }
    int ResizeTextMaxSize() const { return _maxSize; }
    void SetResizeTextMaxSize(int size) { _maxSize = size; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing) { _lineSpacing = spacing; }
    bool SupportRichText() const { return _richText; }
    void SetSupportRichText(bool value) { _richText = value; }

    // The font size in use: FontSize, or the best fit for the current rectangle.
    int ResolvedFontSize() const;
    // Lines at the resolved size in the current rectangle, before any cut to its height.
    int LineCount() const;
    // The rasterised picture of the last draw (nullptr before the first one).
    const Texture* RenderedTexture() const { return _texture.get(); }

    float MinWidth() const override { return 0; }
    float PreferredWidth() const override;
    float MinHeight() const override { return 0; }
    float PreferredHeight() const override;

    void Draw(DrawContext& context) override;
    const FieldTable& Fields() const override;

private:
    struct RenderKey {
        std::string text;
        int pixelSize = 0;
        int width = 0;
        int height = 0;
        FontStyle style = FontStyle::Normal;
        TextAnchor alignment = TextAnchor::UpperLeft;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        float lineSpacing = 1;
        bool richText = true;
        bool operator==(const RenderKey&) const = default;
    };

    // Layout at a font size in pixels for a box of that many pixels (width <= 0: no wrap).
    TextLayout LayoutAt(int pixelSize, float boxWidth) const;
    int BestFit(float unitsPerPixel, Vector2 box) const;
    // Lines that fit the box height (all of them with vertical overflow).
    std::size_t VisibleLines(const TextLayout& layout, float boxHeight) const;
    void Rasterise(const TextLayout& layout, std::size_t lineCount, int pixelSize);

    std::string _text;
    int _fontSize = 14;
    FontStyle _fontStyle = FontStyle::Normal;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode _horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode _verticalOverflow = VerticalWrapMode::Truncate;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    float _lineSpacing = 1;
    bool _richText = true;

    std::optional<RenderKey> _renderedKey;
    std::shared_ptr<Texture> _texture;
    Vector2 _blockSize;  // pixels of the rasterised lines
};
