/*
 * Checks that window ids are read from an exact name or number, and written back as a name where
 * there is one.
 */
#include "game/ui/windows/WindowId.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowIdTest, IdsReadByNameOrNumberAndNothingElse) {
    EXPECT_EQ(ParseWindowId("StatusWindow"), WindowId::StatusWindow);
    EXPECT_EQ(ParseWindowId("5"), WindowId::StatusWindow);
    EXPECT_EQ(ParseWindowId("19"), WindowId::ShopWindow);
    EXPECT_EQ(ParseWindowId("PauseWindow"), WindowId::PauseWindow);
    // 18 lies between valid numbers but has no window, so it is refused here and written as digits
    // below.
    for (const char* bad : {"18", "21", "-1", "", "statuswindow", "5x", " 5"}) EXPECT_EQ(ParseWindowId(bad), std::nullopt) << bad;
    EXPECT_EQ(WindowIdText(WindowId::RewardWindow), "RewardWindow");
    EXPECT_EQ(WindowIdText(static_cast<WindowId>(18)), "18");
}

}  // namespace
