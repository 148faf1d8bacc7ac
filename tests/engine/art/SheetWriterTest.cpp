/*
 * Packs small pictures into a sheet and checks both the composed image and the two JSON
 * descriptions made from it. Pictures take cells in the order they are added, and clips refer to
 * them by name, so sprites have to be added before the clips that use them. The second test shows
 * that bad input is refused with an exception.
 */
#include "tools/art/SheetWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
PixelCanvas Filled(int w, int h, Rgba c) {
    PixelCanvas out(w, h);
    out.FillRect(0, 0, w, h, c);
    return out;
}
}  // namespace

TEST(SheetWriterTest, PlacesPicturesOnTheGridAndIndexesThem) {
    // Cells of 8 by 8 px, two to a row. The third picture has index 2, so it starts at column 0 of
    // row 1, which is pixel (0, 8).
    SheetWriter sheet("demo", 8, 8, 2);
    sheet.Add("a", Filled(8, 8, Hex(0xff0000)), {0.5f, 0});
    sheet.Add("b", Filled(3, 2, Hex(0x00ff00)), {0.5f, 0.5f}, std::array<int, 4>{1, 0, 1, 0});
    sheet.Add("c", Filled(8, 8, Hex(0x0000ff)), {0, 1});
    sheet.AddClip({"run", 10, true, {"a", "c"}, {{0.1f, "Event", "Step"}}});

    const PixelCanvas picture = sheet.Compose();
    EXPECT_EQ(picture.Width(), 16);
    EXPECT_EQ(picture.Height(), 16);  // two rows: the third picture wraps
    EXPECT_EQ(picture.Get(0, 8), Hex(0x0000ff));
    // The last pixel of the 3 by 2 picture, whose cell starts at x 8.
    EXPECT_EQ(picture.Get(10, 1), Hex(0x00ff00));
    EXPECT_EQ(picture.Get(11, 0), Rgba{});  // a small picture keeps its own size in the cell

    const auto index = sheet.IndexJson();
    EXPECT_EQ(index["texture"], "demo.png");
    EXPECT_EQ(index["sprites"][1]["rect"], nlohmann::ordered_json::array({8, 0, 3, 2}));
    EXPECT_EQ(index["sprites"][1]["border"], nlohmann::ordered_json::array({1, 0, 1, 0}));
    EXPECT_FALSE(index["sprites"][0].contains("border"));
    EXPECT_EQ(index["sprites"][2]["rect"], nlohmann::ordered_json::array({0, 8, 8, 8}));
    EXPECT_EQ(index["clips"][0]["frames"], nlohmann::ordered_json::array({"a", "c"}));
    EXPECT_EQ(index["clips"][0]["events"][0]["string"], "Step");

    const auto tiles = sheet.TilesetJson();
    EXPECT_EQ(tiles["tilecount"], 3);
    EXPECT_EQ(tiles["tiles"][2]["properties"][0]["value"], "demo/c");
}

TEST(SheetWriterTest, RefusesWhatWouldBreakTheIndex) {
    SheetWriter sheet("demo", 8, 8, 2);
    sheet.Add("a", Filled(8, 8, Hex(0xff0000)), {0.5f, 0});
    EXPECT_THROW(sheet.Add("big", Filled(9, 8, Hex(0xff0000)), {0.5f, 0}), std::invalid_argument);
    EXPECT_THROW(sheet.Add("a", Filled(4, 4, Hex(0xff0000)), {0.5f, 0}), std::invalid_argument);
    EXPECT_THROW(sheet.AddClip({"run", 10, true, {"a", "missing"}, {}}), std::invalid_argument);
    sheet.AddClip({"run", 10, true, {"a"}, {}});
    EXPECT_THROW(sheet.AddClip({"run", 10, true, {"a"}, {}}), std::invalid_argument);
    // The refused calls left nothing behind: one sprite and one clip remain.
    EXPECT_EQ(sheet.SpriteCount(), 1);
    EXPECT_EQ(sheet.IndexJson()["clips"].size(), 1u);
}
