#pragma once
// A dark rim around rasterised text, so that a label stays readable over any ground. It works on
// the picture once, when the text is rasterised, not at every draw: the rim is the text's own
// coverage spread by `radius` pixels, laid under the text in black. Black stays black under any
// tint the picture is later drawn with, so one picture serves every colour.

#include <cstdint>
#include <vector>

class TextOutline {
public:
    // `pixels` holds white text on transparency (RGBA, rows from the top), `width` x `height`;
    // the text must keep `radius` pixels of margin on every side for the rim to fit. A radius
    // of 0 or less leaves the picture as it is.
    static void Surround(std::vector<std::uint32_t>& pixels, int width, int height, int radius);
};
