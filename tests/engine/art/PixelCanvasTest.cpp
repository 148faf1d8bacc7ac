#include "tools/art/PixelCanvas.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
const Rgba Red = Hex(0xff0000);
const Rgba Blue = Hex(0x0000ff);

// Rows of '#' (painted) and '.' (clear), for small fixtures.
std::vector<std::string> Map(const PixelCanvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.Height(); ++y) {
        std::string row;
        for (int x = 0; x < c.Width(); ++x) row += c.Get(x, y).a ? (c.Get(x, y) == Blue ? 'o' : '#') : '.';
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

TEST(PixelCanvasTest, PaintingOutsideTheEdgesIsClipped) {
    PixelCanvas c(4, 3);
    c.FillRect(-2, -2, 4, 4, Red);
    c.Line(-5, 2, 10, 2, Red);
    c.Set(7, 7, Red);
    EXPECT_EQ(Map(c), (std::vector<std::string>{"##..", "##..", "####"}));
    EXPECT_EQ(c.Get(-1, 0), Rgba{});
    EXPECT_THROW(PixelCanvas(0, 4), std::invalid_argument);
}

TEST(PixelCanvasTest, BlendingMixesByAlphaAndKeepsColourOverClear) {
    PixelCanvas c(2, 1);
    c.Set(0, 0, Blue);
    c.Blend(0, 0, Red.WithAlpha(128));
    c.Blend(1, 0, Red.WithAlpha(128));
    const Rgba mixed = c.Get(0, 0);
    EXPECT_EQ(mixed.a, 255);
    EXPECT_NEAR(mixed.r, 128, 1);
    EXPECT_NEAR(mixed.b, 127, 1);
    // Over nothing the colour stays itself; it does not darken toward black.
    EXPECT_EQ(c.Get(1, 0), Red.WithAlpha(128));
}

TEST(PixelCanvasTest, OutlineRingsShapesWithoutTouchingThem) {
    PixelCanvas c(5, 5);
    c.Set(2, 2, Red);
    c.Outline(Blue);
    EXPECT_EQ(Map(c), (std::vector<std::string>{".....", "..o..", ".o#o.", "..o..", "....."}));
    // Faint pixels (a see-through wing) still count as shape only when mostly opaque.
    PixelCanvas faint(3, 1);
    faint.Set(1, 0, Red.WithAlpha(60));
    faint.Outline(Blue);
    EXPECT_EQ(faint.Get(0, 0), Rgba{});
}

TEST(PixelCanvasTest, TransformsTurnAboutThePivotAndSquashTowardIt) {
    PixelCanvas c(5, 5);
    c.Line(2, 0, 2, 2, Red);  // a stick standing on the centre
    EXPECT_EQ(Map(c.Transformed(0, 2.5f, 2.5f, 1, 1)), Map(c));
    // A quarter turn counter-clockwise on screen lays it to the left.
    EXPECT_EQ(Map(c.Transformed(1.5707964f, 2.5f, 2.5f, 1, 1)),
              (std::vector<std::string>{".....", ".....", "###..", ".....", "....."}));
    // Halving the height about the bottom keeps its foot where it was.
    PixelCanvas tall(1, 4);
    tall.FillRect(0, 0, 1, 4, Red);
    EXPECT_EQ(Map(tall.Transformed(0, 0.5f, 4, 1, 0.5f)), (std::vector<std::string>{".", ".", "#", "#"}));
    EXPECT_EQ(Map(c.Mirrored()), Map(c));  // symmetric about its middle column
}
