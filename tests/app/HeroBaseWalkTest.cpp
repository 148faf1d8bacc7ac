// The hero walked with the arrow keys over the shipped hero base, along its banks and walls and
// across its bridges and gates: it glides along water and walls and never sticks on a corner it
// only grazes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/app/HeroBaseSession.h"

namespace {

struct WalkCase {
    const char* name;
    Vector2 from;
    std::vector<std::string> keys;  // held together
    float seconds;
    // The marks the walk must get past, each the way it leads from `from` (0: no mark).
    Vector2 past;
};

class HeroBaseWalkTest : public HeroBaseSession, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(HeroBaseWalkTest, TheHeroGetsThroughWithoutSticking) {
    const WalkCase& c = GetParam();
    Place(Hero(), c.from);
    session->StepFrames(1);
    for (const std::string& key : c.keys) Input().SetKey(key, true);
    Seconds(c.seconds);
    for (const std::string& key : c.keys) Input().SetKey(key, false);
    const Vector2 at = Feet(Hero());
    SCOPED_TRACE(testing::Message() << "from (" << c.from.x << ", " << c.from.y << ") to (" << at.x << ", " << at.y << ")");
    // How far beyond the mark the hero got, along the way it walked (positive: past it).
    auto beyond = [](float start, float mark, float reached) { return mark > start ? reached - mark : mark - reached; };
    if (c.past.x != 0) {
        EXPECT_GT(beyond(c.from.x, c.past.x, at.x), 0);
    }
    if (c.past.y != 0) {
        EXPECT_GT(beyond(c.from.y, c.past.y, at.y), 0);
    }
}

// The river runs north and south over x 76 to 82 with bridges over rows 42 to 44 and 74 to 76;
// the eastern wall stands at x 119 with gates over rows 44 to 47 and 70 to 73.
INSTANTIATE_TEST_SUITE_P(
    Routes, HeroBaseWalkTest,
    ::testing::Values(
        // The walk that stuck at x 75.74: the hero's feet on the path's top row, its body just
        // under the water's edge.
        WalkCase{"SouthBridgeEastAtTheTopRow", {70, 44.5f}, {"right"}, 5, {84, 0}},
        WalkCase{"SouthBridgeEastPressedNorthIntoTheBank", {77, 44.5f}, {"right", "up"}, 4, {84, 0}},
        WalkCase{"SouthBridgeEastAtTheBottomRow", {70, 42.1f}, {"right"}, 5, {84, 0}},
        WalkCase{"SouthBridgeEastPressedSouthIntoTheBank", {77, 43}, {"right", "down"}, 4, {84, 0}},
        WalkCase{"SouthBridgeWestAtTheTopRow", {88, 44.5f}, {"left"}, 5, {74, 0}},
        WalkCase{"NorthBridgeEastAtTheTopRow", {70, 76.5f}, {"right"}, 5, {84, 0}},
        WalkCase{"NorthBridgeWestPressedSouthIntoTheBank", {81, 75}, {"left", "down"}, 4, {75.5f, 0}},
        // Up the river's west bank, pressed into the water all the way.
        WalkCase{"AlongTheRiverBankNorth", {75.6f, 48}, {"up", "right"}, 6, {0, 59}},
        // Along the eastern wall's west face, then through its gate.
        WalkCase{"AlongTheEasternWallNorth", {118.6f, 52}, {"up", "right"}, 5, {0, 61}},
        WalkCase{"ThroughTheEasternWallsGate", {112, 47.4f}, {"right"}, 5, {124, 0}},
        // Along the underside of the western wall, from its corner to the sea.
        WalkCase{"UnderTheWesternWallWest", {37.5f, 45.6f}, {"left", "up"}, 6, {26, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
