/*
 * Draws one text at a chosen place and keeps its rasterised picture between calls. The text and
 * font size of the last call decide whether the picture is still good; box, alignment, colour and
 * backing are applied anew on each draw, so changing them costs no rasterising.
 */
#include "game/diagnostics/ScreenText.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"

ScreenText::ScreenText() = default;
ScreenText::~ScreenText() = default;
ScreenText::ScreenText(ScreenText&&) noexcept = default;
ScreenText& ScreenText::operator=(ScreenText&&) noexcept = default;

void ScreenText::Draw(RenderBackend& backend, const std::string& text, int pixelSize, Color color, Rect box,
                      float alignX, float alignY, std::optional<Color> backing) {
    if (text.empty() || pixelSize <= 0) return;
    if (!_texture || text != _text || pixelSize != _pixelSize) {
        const Font& font = Font::Get(FontStyle::Normal, pixelSize);
        const int width = font.Measure(text);
        const int height = font.LineHeight();
        _text = text;
        _pixelSize = pixelSize;
        _blockSize = {width, height};
        if (width <= 0 || height <= 0) return;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
        font.Render(text, Color::White(), 0, 0, pixels, width, height);
        // An existing texture object is refilled, even at a new size, rather than replaced.
        if (_texture) _texture->SetPixels(width, height, std::move(pixels));
        else _texture = std::make_shared<Texture>("debug/text", width, height, std::move(pixels));
    }
    // A repeated call skips the block above, so a text that measured to nothing must be stopped
    // here too; otherwise the picture of an earlier text would be drawn.
    if (_blockSize.x <= 0 || _blockSize.y <= 0) return;
    const auto w = static_cast<float>(_blockSize.x), h = static_cast<float>(_blockSize.y);
    // The alignment shares out the free space: in a box 100 wide, a text 40 wide starts 30 in at
    // 0.5 and 60 in at 1. Text larger than the box gives negative space and sticks out.
    const Rect placed{std::round(box.x + (box.width - w) * alignX), std::round(box.y + (box.height - h) * alignY), w, h};
    if (backing)
        backend.FillRect({placed.x - BackingMargin, placed.y - BackingMargin, w + 2 * BackingMargin, h + 2 * BackingMargin},
                         *backing);
    DrawStyle style;
    style.color = color;
    backend.DrawTexture(*_texture, {0, 0, _blockSize.x, _blockSize.y}, placed, style);
}
