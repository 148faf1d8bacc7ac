/*
 * Lays out a string, renders it into a texture the size of the text block and places that texture
 * in the element's rectangle. Draw compares the inputs of the picture with the key of the last
 * one, and runs LayoutAt, VisibleLines and Rasterise only when they differ. The element's colour
 * is not in the key because it is applied while the texture is drawn. The size and line queries
 * build layouts of their own at one pixel per unit and leave the cached picture alone.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FieldTable.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

Text::Text() : Graphic(Color{0.196f, 0.196f, 0.196f, 1.f}) {}

TextLayout Text::LayoutAt(int pixelSize, float boxWidth) const {
    const float wrapWidth = _horizontalOverflow == HorizontalWrapMode::Wrap ? boxWidth : 0.f;
    // A box of no width at all wraps nothing rather than one character per line.
    return TextLayout::Build(_text, _richText, Font::Get(_fontStyle, pixelSize), wrapWidth > 0 ? wrapWidth : 0.f,
                             _lineSpacing);
}

// Tries sizes from the largest down, building a full layout for each, and returns the first that
// fits. Limits of 10 and 40 can take 30 layouts. The smallest size is returned untested, so the
// text may still be too big for the box.
int Text::BestFit(float pixelsPerUnit, Vector2 box) const {
    const int low = std::max(1, std::min(_minSize, _maxSize));
    for (int size = std::max(_minSize, _maxSize); size > low; --size) {
        const int pixels = std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit)));
        const TextLayout layout = LayoutAt(pixels, box.x);
        // Half a pixel of slack allows for fractional boxes: a layout 20 high fits a box of 19.6.
        if (static_cast<float>(layout.Height()) <= box.y + 0.5f && static_cast<float>(layout.width) <= box.x + 0.5f) return size;
    }
    return low;
}

int Text::ResolvedFontSize() const {
    if (!_bestFit) return _fontSize;
    // Measured at one pixel per unit, so Draw can settle on another size when the canvas is
    // scaled.
    return BestFit(1.f, rectTransform().Size());
}

int Text::LineCount() const {
    const Vector2 size = rectTransform().Size();
    return static_cast<int>(LayoutAt(ResolvedFontSize(), size.x).lines.size());
}

float Text::PreferredWidth() const {
    // A wrap width of 0 gives the unwrapped width whatever the overflow mode. It uses the plain
    // font size, even with best fit on.
    return static_cast<float>(TextLayout::Build(_text, _richText, Font::Get(_fontStyle, _fontSize), 0, _lineSpacing).width);
}

float Text::PreferredHeight() const {
    return static_cast<float>(LayoutAt(_fontSize, rectTransform().Size().x).Height());
}

std::size_t Text::VisibleLines(const TextLayout& layout, float boxHeight) const {
    // A line height of zero would divide by zero below, so it counts as nothing to cut off.
    if (_verticalOverflow == VerticalWrapMode::Overflow || layout.lineHeight <= 0) return layout.lines.size();
    // Only whole lines count: with lines of 20 pixels, a box 59.6 high gives floor(60.1 / 20) = 3
    // and one 59 high gives 2. A negative height is raised to 0 before the cast to an unsigned
    // type.
    const auto fitting = static_cast<std::size_t>(std::max(0.f, std::floor((boxHeight + 0.5f) / static_cast<float>(layout.lineHeight))));
    return std::min(layout.lines.size(), fitting);
}

void Text::Draw(DrawContext& context) {
    if (_text.empty()) return;
    const Color color = DrawColor(context.alpha);
    if (color.a <= 0) return;
    RectTransform& rect = rectTransform();
    const Rect screen = rect.ScreenRect();
    // The text is drawn at the screen's pixel size, so it stays sharp whatever the canvas scale.
    const float pixelsPerUnit = std::abs(rect.ScreenScale().y);
    const Vector2 box{screen.width, screen.height};
    const int size = _bestFit ? BestFit(pixelsPerUnit, box) : _fontSize;
    // A new property that changes the pixels must join this key, or the old picture would stay on
    // screen. The box is rounded, so shifts of a fraction of a pixel mostly don't cause a new
    // rendering.
    RenderKey key{_text, std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * pixelsPerUnit))),
                  static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)), _fontStyle,
                  _alignment, _horizontalOverflow, _verticalOverflow, _lineSpacing, _richText};
    if (!_renderedKey || !(*_renderedKey == key)) {
        const TextLayout layout = LayoutAt(key.pixelSize, box.x);
        Rasterise(layout, VisibleLines(layout, box.y), key.pixelSize);
        _renderedKey = std::move(key);
    }
    // Rasterise returns early for an empty block and leaves the earlier texture in place, so the
    // block size is tested too.
    if (!_texture || _blockSize.x <= 0 || _blockSize.y <= 0) return;
    const float h = HorizontalAlignment(_alignment), v = VerticalAlignment(_alignment);
    // The alignment is a share of the spare room, counted from the left and, for the next line,
    // down from the top. A block 120 wide in a box of 200 with h = 0.5 starts 40 pixels in. A
    // block larger than the box has negative room and sticks out by the same shares.
    const float x = screen.x + (screen.width - _blockSize.x) * h;
    const float top = screen.y + screen.height - (screen.height - _blockSize.y) * v;
    const Rect placed{std::round(x), std::round(top - _blockSize.y), _blockSize.x, _blockSize.y};
    DrawStyle style;
    style.color = color;
    context.backend.DrawTexture(*_texture, {0, 0, _texture->Width(), _texture->Height()}, context.ToOutput(placed), style);
}

void Text::Rasterise(const TextLayout& layout, std::size_t lineCount, int pixelSize) {
    const int width = layout.width;
    const int height = static_cast<int>(lineCount) * layout.lineHeight;
    _blockSize = {static_cast<float>(width), static_cast<float>(height)};
    if (width <= 0 || height <= 0) return;
    // Zero pixels are fully transparent, so the space around the glyphs lets the background
    // through.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
    const Font& font = Font::Get(_fontStyle, pixelSize);
    const float align = HorizontalAlignment(_alignment);
    for (std::size_t index = 0; index < lineCount; ++index) {
        const TextLayout::Line& line = layout.lines[index];
        // Each line is aligned inside the block, and Draw then aligns the block inside the box. In
        // a block 100 wide, a centred line of 60 starts at 20.
        int x = static_cast<int>(std::lround(static_cast<float>(width - line.width) * align));
        const int y = static_cast<int>(index) * layout.lineHeight;
        // One run per colour of the tags.
        std::size_t runStart = line.begin;
        while (runStart < line.end) {
            std::size_t runEnd = runStart + 1;
            while (runEnd < line.end && layout.colors[runEnd] == layout.colors[runStart]) ++runEnd;
            // The plain text and the colours share their indices, so one range picks out both.
            const std::string_view run = std::string_view(layout.plain).substr(runStart, runEnd - runStart);
            font.Render(run, layout.colors[runStart], x, y, pixels, width, height);
            // The next run starts where this one ends, so the measured width has to match what was
            // rendered.
            x += font.Measure(run);
            runStart = runEnd;
        }
    }
    // An existing texture is refilled, and one is created only for the first picture.
    if (_texture) _texture->SetPixels(width, height, std::move(pixels));
    else _texture = std::make_shared<Texture>("ui/text", width, height, std::move(pixels));
}

const FieldTable& Text::Fields() const {
    static constexpr const char* styles[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
    static constexpr const char* horizontalOverflows[] = {"Wrap", "Overflow"};
    static constexpr const char* verticalOverflows[] = {"Truncate", "Overflow"};
    // Built on the first call and shared by all texts, with the fields of Graphic joined to those
    // below.
    static const FieldTable table{Graphic::Fields(),
                                  {Field::Of<&Text::_text>("text"), Field::Of<&Text::_fontSize>("fontSize"),
                                   Field::Of<&Text::_fontStyle>("fontStyle", styles),
                                   Field::Of<&Text::_alignment>("alignment", TextAnchorNames),
                                   Field::Of<&Text::_horizontalOverflow>("horizontalOverflow", horizontalOverflows),
                                   Field::Of<&Text::_verticalOverflow>("verticalOverflow", verticalOverflows),
                                   Field::Of<&Text::_bestFit>("resizeTextForBestFit"),
                                   Field::Of<&Text::_minSize>("resizeTextMinSize"),
                                   Field::Of<&Text::_maxSize>("resizeTextMaxSize"),
                                   Field::Of<&Text::_lineSpacing>("lineSpacing"),
                                   Field::Of<&Text::_richText>("supportRichText")}};
    return table;
}
