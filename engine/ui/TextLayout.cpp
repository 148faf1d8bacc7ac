/*
 * Turns marked-up text into measured lines in two stages that share one TextLayout. Build first
 * strips the colour tags, filling `plain` and `colors` in step, and then hands each stretch
 * between line breaks to Wrapper, which appends to `lines`. The stripping must be finished before
 * wrapping starts, because lines are byte ranges in `plain` and are measured from it. The overall
 * width is taken last, from the finished lines.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Font.h"

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaves `out` untouched on failure, since it is assigned after the last digit has been checked.
// Six digits keep the initial alpha of 1; "80" gives 8 * 16 + 0 = 128, about 0.5.
bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    float channel[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return false;
        channel[i / 2] = static_cast<float>(hi * 16 + lo) / 255.f;
    }
    out = {channel[0], channel[1], channel[2], channel[3]};
    return true;
}

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The next character boundary after `i`.
std::size_t NextChar(const std::string& s, std::size_t i) {
    // Moves at least one byte, so loops built on this advance even over malformed text.
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
    return i;
}

class Wrapper {
public:
    Wrapper(TextLayout& layout, const Font& font, float maxWidth) : _layout(layout), _font(font), _maxWidth(maxWidth) {}

    int Measure(std::size_t begin, std::size_t end) const {
        return _font.Measure(std::string_view(_layout.plain).substr(begin, end - begin));
    }
    bool Fits(std::size_t begin, std::size_t end) const { return _maxWidth <= 0 || static_cast<float>(Measure(begin, end)) <= _maxWidth; }

    // Trailing spaces are cut before measuring, so they add nothing to the line's width. An empty
    // range still adds a line.
    void Emit(std::size_t begin, std::size_t end) {
        while (end > begin && _layout.plain[end - 1] == ' ') --end;
        _layout.lines.push_back({begin, end, Measure(begin, end)});
    }

    // Greedy wrapping: the line grows word by word until the next one no longer fits. With
    // 10-pixel characters and a width of 50, "aa bb cc" takes "aa bb" (50), rejects " cc" (80),
    // emits bytes 0 to 5 and starts the next line at byte 6.
    void Paragraph(std::size_t begin, std::size_t end) {
        const std::string& s = _layout.plain;
        std::size_t lineStart = begin;
        std::size_t i = begin;
        bool lineHasWord = false;
        while (i < end) {
            std::size_t wordEnd = i;
            while (wordEnd < end && s[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < end && s[wordEnd] != ' ') ++wordEnd;
            if (Fits(lineStart, wordEnd)) {
                lineHasWord = true;
                i = wordEnd;
                continue;
            }
            // The rejected word is not consumed: it is tried again at the start of the next line,
            // and if it fails there too, it is split below.
            if (lineHasWord) {
                Emit(lineStart, i);
                while (i < end && s[i] == ' ') ++i;
                lineStart = i;
                lineHasWord = false;
                continue;
            }
            // One word wider than the line: as many characters as fit, at least one.
            std::size_t cut = NextChar(s, lineStart);
            while (cut < wordEnd) {
                const std::size_t next = NextChar(s, cut);
                if (!Fits(lineStart, next)) break;
                cut = next;
            }
            Emit(lineStart, cut);
            // The rest of the split word goes through the loop again as a new line.
            lineStart = i = cut;
        }
        // The second condition gives an empty paragraph its line, so "a\n\nb" has three. After a
        // split that ends exactly at `end`, neither holds and no blank line follows.
        if (lineHasWord || lineStart == begin) Emit(lineStart, end);
    }

private:
    TextLayout& _layout;
    const Font& _font;
    float _maxWidth;
};
}  // namespace

TextLayout TextLayout::Build(std::string_view text, bool richText, const Font& font, float maxWidth, float lineSpacing) {
    TextLayout layout;
    // White stays at the bottom of the stack and is never popped, so a stray closing tag has no
    // effect and back() is always valid.
    std::vector<Color> stack{Color::White()};
    layout.plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (richText && text[i] == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                const std::string_view tag = text.substr(i + 1, close - i - 1);
                Color color;
                if (tag.size() > 7 && tag.substr(0, 7) == "color=#" && ParseHexColor(tag.substr(7), color)) {
                    stack.push_back(color);
                    i = close + 1;
                    continue;
                }
                if (tag == "/color") {
                    if (stack.size() > 1) stack.pop_back();
                    i = close + 1;
                    continue;
                }
            }
        }
        // Anything not recognised as a colour tag, such as "<b>" or an unclosed "<", lands here as
        // ordinary text.
        layout.plain.push_back(text[i]);
        layout.colors.push_back(stack.back());
        ++i;
    }
    // At least 1, so a spacing of 0 cannot collapse the lines to no height.
    layout.lineHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(font.LineHeight()) * lineSpacing)));
    Wrapper wrapper(layout, font, maxWidth);
    std::size_t start = 0;
    while (true) {
        const std::size_t newline = layout.plain.find('\n', start);
        const std::size_t end = newline == std::string::npos ? layout.plain.size() : newline;
        wrapper.Paragraph(start, end);
        if (newline == std::string::npos) break;
        start = newline + 1;
    }
    for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
    return layout;
}
