#pragma once
// One line of text drawn straight onto the output by an overlay pass (the frame-rate corner, the
// debug rows), outside the user interface's canvas. The text is rasterised in white into its own
// texture once, and again only when the text or the font size changes; the colour tints it. A
// backing colour fills a box just larger than the text first, so that it reads over any ground.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

class RenderBackend;
class Texture;

class ScreenText {
public:
    ScreenText();
    ~ScreenText();
    ScreenText(ScreenText&&) noexcept;
    ScreenText& operator=(ScreenText&&) noexcept;

    // `box` is in output pixels (y down from the top-left); the text is placed in it by
    // `alignX` and `alignY` (0 left / top, 0.5 centre, 1 right / bottom), rounded to whole pixels.
    void Draw(RenderBackend& backend, const std::string& text, int pixelSize, Color color, Rect box, float alignX,
              float alignY, std::optional<Color> backing = std::nullopt);

    // How far the backing reaches past the text on each side, pixels.
    static constexpr float BackingMargin = 2.f;

private:
    std::string _text;
    int _pixelSize = 0;
    Vector2Int _blockSize;
    std::shared_ptr<Texture> _texture;
};
