#pragma once
// A text broken into lines for one font: colour tags (<color=#rrggbb> or #rrggbbaa, closed by
// </color>, nestable) taken out of the text and kept as a colour per byte, explicit line breaks
// kept, and words wrapped at `maxWidth` pixels (a word longer than a whole line is broken between
// characters). Tag colours multiply with the text's own colour when drawn.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

class Font;

struct TextLayout {
    struct Line {
        std::size_t begin = 0;  // byte range in `plain`
        std::size_t end = 0;
        int width = 0;          // pixels
    };

    std::string plain;
    std::vector<Color> colors;  // one per byte of `plain`
    std::vector<Line> lines;
    int lineHeight = 0;         // pixels between line tops
    int width = 0;              // widest line

    int Height() const { return static_cast<int>(lines.size()) * lineHeight; }

    // maxWidth <= 0 wraps nothing.
    static TextLayout Build(std::string_view text, bool richText, const Font& font, float maxWidth, float lineSpacing);
};
