/*
 * Checks a path of waypoints that is used up from the front, from its creation out of a search
 * result to its debug drawing. A search without a result gives a path that is finished from the
 * start. The drawing test goes through the shared debug view switch and line list, so it clears
 * the one and resets the other.
 */
#include "game/navigation/MovePath.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/diagnostics/DebugView.h"
#include "game/diagnostics/DrawDebug.h"

namespace {

TEST(MovePathTest, FailedSearchGivesAnEmptyPath) {
    MovePath path = MovePath::Create(std::nullopt);
    EXPECT_TRUE(path.Finished());
    EXPECT_FALSE(path.Valid());
    EXPECT_THROW(path.GetFirst(), std::out_of_range);
    // Removing from an empty path does nothing, whereas reading its first waypoint throws.
    path.RemoveFirst();
    EXPECT_TRUE(path.Finished());
}

TEST(MovePathTest, WaypointsAreConsumedFromTheFront) {
    MovePath path = MovePath::Create(std::vector<Vector2>{{1, 1}, {2, 1}, {3, 2}});
    EXPECT_TRUE(path.Valid());
    EXPECT_EQ(path.GetFirst(), (Vector2{1, 1}));
    path.RemoveFirst();
    EXPECT_EQ(path.GetFirst(), (Vector2{2, 1}));
    path.RemoveFirst();
    path.RemoveFirst();
    EXPECT_TRUE(path.Finished());
}

TEST(MovePathTest, DrawsRedToTheFirstWaypointThenBlue) {
    Scene scene;
    scene.MakeActive();
    GameObject* walker = GameObject::Create("walker");
    walker->transform().SetPosition({0, 0, 0});
    const MovePath path = MovePath::Create(std::vector<Vector2>{{1, 0}, {2, 1}, {3, 1}});
    DrawDebug::Clear();
    DebugView::SetOn(true);
    path.Draw(walker->transform());
    const std::vector<DrawDebug::Segment> lines = DrawDebug::Lines();
    // Switched off before the assertions, since a failing ASSERT returns at once and would leave
    // it on for later tests.
    DebugView::SetOn(false);
    // Three waypoints give three segments: one from the walker to the first, then two between
    // waypoints.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].from, (Vector2{0, 0}));
    EXPECT_EQ(lines[0].to, (Vector2{1, 0}));
    EXPECT_EQ(lines[0].color.r, 1);
    EXPECT_EQ(lines[1].from, (Vector2{1, 0}));
    EXPECT_EQ(lines[2].to, (Vector2{3, 1}));
    EXPECT_EQ(lines[2].color.b, 1);
    EXPECT_EQ(lines[2].color.r, 0);
}

}  // namespace
