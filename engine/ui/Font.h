#pragma once
// The game's typeface (DejaVu Sans from the system's font folder) at one pixel size and style,
// opened once and kept for the life of the process. Measures and draws UTF-8 text.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

typedef struct _TTF_Font TTF_Font;

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Font {
public:
    // Throws std::runtime_error naming the file when the typeface cannot be opened.
    static Font& Get(FontStyle style, int pixelSize);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int PixelSize() const { return _pixelSize; }
    // Distance between the tops of two lines.
    int LineHeight() const;
    int Measure(std::string_view text) const;
    // Blends the text into an RGBA buffer (rows from the top) with its top-left at (x, y).
    void Render(std::string_view text, Color color, int x, int y, std::vector<std::uint32_t>& pixels, int width,
                int height) const;

private:
    Font(TTF_Font* font, int pixelSize) : _font(font), _pixelSize(pixelSize) {}
    TTF_Font* _font;
    int _pixelSize;
};
