/*
 * Draws the item icons in memory and judges them by their pixels, without writing a sheet. One
 * helper reduces an icon to a mean colour, pixel counts and a width, and the tests compare those
 * figures between icons or against loose colour rules. This leaves room to redraw an icon as long
 * as it stays solid, distinct and true to its material.
 */
#include "tools/art/ItemArt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
// Pixels of exactly this colour are left out of the mean. If the icons' outline changes, this
// value must follow, or the dark edge will pull the averages down.
const Rgba OutlineColour = Hex(0x1c1a2a);

// The mean colour of what an icon paints inside its outline, and how much it paints.
struct IconColour {
    double r = 0, g = 0, b = 0;
    int painted = 0;
    int opaque = 0;
    int width = 0;  // columns with any paint
    // The weights add up to 1, so the result stays within 0 to 255. Green counts most: pure green
    // gives about 150, pure blue about 28.
    double Luminance() const { return 0.3 * r + 0.59 * g + 0.11 * b; }
    // Sum of the three channel differences, from 0 for equal means up to 765.
    double DistanceTo(const IconColour& o) const { return std::abs(r - o.r) + std::abs(g - o.g) + std::abs(b - o.b); }
};

// Adds up the channels first and turns the sums into means at the end. Opaque pixels and columns
// are counted before the outline is skipped, so those two figures describe the whole silhouette.
IconColour ColourOf(const std::string& name) {
    const PixelCanvas c = ItemArt::Draw(name);
    IconColour out;
    std::set<int> columns;
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba p = c.Get(x, y);
            if (p.a == 0) continue;
            columns.insert(x);
            if (p.a >= 128) ++out.opaque;
            if (p == OutlineColour) continue;
            out.r += p.r, out.g += p.g, out.b += p.b;
            ++out.painted;
        }
    // An icon with nothing but outline keeps a mean of 0 instead of dividing by zero.
    if (out.painted > 0) out.r /= out.painted, out.g /= out.painted, out.b /= out.painted;
    out.width = static_cast<int>(columns.size());
    return out;
}

bool HasIcon(const std::string& name) {
    for (const auto& icon : ItemArt::Icons())
        if (icon.name == name) return true;
    return false;
}
}  // namespace

TEST(ItemArtTest, EveryIconIsSolidAndNoTwoAreTheSame) {
    std::map<std::vector<std::uint32_t>, std::string> seen;
    for (const auto& icon : ItemArt::Icons()) {
        SCOPED_TRACE(icon.name);
        const PixelCanvas c = ItemArt::Draw(icon.name);
        EXPECT_GE(c.OpaqueCount(), 30) << "too small to read in a slot";
        // On a clash emplace keeps the earlier entry, so the iterator gives the name of the icon
        // that was drawn first.
        const auto [it, fresh] = seen.emplace(c.Pixels(), icon.name);
        EXPECT_TRUE(fresh) << "draws the same picture as " << it->second;
    }
    EXPECT_THROW(ItemArt::Draw("no_such_icon"), std::out_of_range);
}

// Pieces of one slot share a shape; their sets must still tell them apart by colour.
TEST(ItemArtTest, PiecesOfOneSlotDifferBySet) {
    // Pieces are picked by the end of their name, and a name must be longer than the suffix to
    // count.
    for (const std::string slot : {"_bow", "_tool", "_helmet", "_chest", "_boots", "_pusher", "_tongue"}) {
        std::vector<std::pair<std::string, IconColour>> pieces;
        for (const auto& icon : ItemArt::Icons())
            if (icon.name.size() > slot.size() && icon.name.compare(icon.name.size() - slot.size(), slot.size(), slot) == 0)
                pieces.emplace_back(icon.name, ColourOf(icon.name));
        // Without this minimum a mistyped suffix would match nothing and the comparison would pass
        // unnoticed.
        ASSERT_GE(pieces.size(), 4u) << slot;
        // Starting the inner index after the outer one compares each pair once: 4 pieces make 6
        // pairs.
        for (std::size_t a = 0; a < pieces.size(); ++a)
            for (std::size_t b = a + 1; b < pieces.size(); ++b)
                EXPECT_GT(pieces[a].second.DistanceTo(pieces[b].second), 12)
                    << pieces[a].first << " and " << pieces[b].first << " look alike";
    }
}

TEST(ItemArtTest, SetsWearTheColoursOfTheirMaterial) {
    struct Case {
        const char* icon;
        bool (*looks)(const IconColour&);
        const char* expected;
    };
    // Each rule compares channels with a margin instead of fixing a colour. A mean of (60, 150,
    // 70) passes as green, since 150 is above both 90 and 100.
    const Case cases[] = {
        {"slime_helmet", [](const IconColour& c) { return c.g > c.r + 30 && c.g > c.b + 30; }, "green"},
        {"frog_bow", [](const IconColour& c) { return c.g > c.b + 20 && c.r > c.b; }, "green-brown"},
        {"bass_chest", [](const IconColour& c) { return c.b > c.r + 30; }, "blue"},
        {"bee_bow", [](const IconColour& c) { return c.r > c.b + 60 && c.g > c.b + 40; }, "yellow"},
        {"spider_chest", [](const IconColour& c) { return c.Luminance() < 80; }, "dark"},
        {"skull_helmet", [](const IconColour& c) { return c.Luminance() > 150; }, "bone white"},
        {"gem", [](const IconColour& c) { return c.b > c.r + 60; }, "blue-green"},
    };
    for (const Case& c : cases) {
        // Checked before drawing, because drawing an unknown name throws.
        ASSERT_TRUE(HasIcon(c.icon)) << c.icon;
        const IconColour colour = ColourOf(c.icon);
        EXPECT_TRUE(c.looks(colour)) << c.icon << " should look " << c.expected << " but averages (" << colour.r << ", "
                                     << colour.g << ", " << colour.b << ")";
    }
}

TEST(ItemArtTest, MarksChangeTheSilhouette) {
    // Spider gear grows legs beyond the piece's own shape; hedgehog gear grows spikes above it.
    EXPECT_GT(ColourOf("spider_chest").opaque, ColourOf("bass_chest").opaque);
    // Width counts painted columns, so it notices legs that stick out at the sides.
    EXPECT_GT(ColourOf("spider_boots").width, ColourOf("bass_boots").width);
    EXPECT_GT(ColourOf("hedgehog_helmet").opaque, ColourOf("bass_helmet").opaque);
    // Gems and the golden bow shine: they carry pure white highlights.
    for (const char* shiny : {"gem", "apoh_bow"}) {
        const PixelCanvas c = ItemArt::Draw(shiny);
        bool white = false;
        // Only an exact match counts; a nearly white pixel does not.
        for (std::uint32_t p : c.Pixels()) white = white || p == Hex(0xffffff).Packed();
        EXPECT_TRUE(white) << shiny;
    }
}
