/*
 * Checks the stats window on the window layer: which person it targets, which text it lists and
 * how it shows the count of reward videos. The hero reaches the window through a TargetPlayerTool,
 * and the expected text comes from the hero's own status list. The second test has no such tool,
 * so the window has no target.
 */
#include "game/ui/windows/AllStatsUI.h"

#include <gtest/gtest.h>

#include "game/control/TargetPlayerTool.h"
#include "game/entities/Person.h"
#include "tests/game/ui/windows/WindowLayerFixture.h"

namespace {

class AllStatsUITest : public WindowLayerFixture {
protected:
    AllStatsUI* Stats() const { return windows->StatsUI(); }
};

TEST_F(AllStatsUITest, TheBornHeroIsTheTargetAndItsSummedStatsAreShown) {
    auto binding = std::make_unique<TargetPlayerTool>();
    // The tool box takes ownership on the next line, so a plain pointer is kept for enabling the
    // tool and disabling it at the end.
    TargetPlayerTool* tool = binding.get();
    ToolBox().Add(std::move(binding));
    tool->OnEnable();
    Ground({-3, -3, 6, 6});
    VexCore::Person* hero = GoFabric::Instance()->createPerson<VexCore::Person>(Definition("HeroData"), nullptr);
    ASSERT_NE(hero, nullptr);
    Step(2);
    EXPECT_EQ(Stats()->TargetPerson(), hero);

    UIEventListener::ShowWindow(WindowId::StatusWindow);
    const std::string sum = hero->statusList.GetSumLabelString();
    // Two empty strings would match below even if the window had written nothing.
    ASSERT_FALSE(sum.empty());
    EXPECT_EQ(TextAt("StatusWindow/Scroll/Viewport/Content/Text"), sum);
    EXPECT_FALSE(Shown("StatusWindow/SumButton"));
    EXPECT_FALSE(Shown("StatusWindow/AllButton"));

    Stats()->ShowAll();
    EXPECT_EQ(TextAt("StatusWindow/Scroll/Viewport/Content/Text"), hero->statusList.GetAllLabelString());
    // Each showing starts again from the sum (listing every modifier sorted the list, so the sum
    // now follows the sorted order).
    CloseTop();
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    EXPECT_EQ(TextAt("StatusWindow/Scroll/Viewport/Content/Text"), hero->statusList.GetSumLabelString());
    tool->OnDisable();
}

TEST_F(AllStatsUITest, WithoutATargetTheTextStaysAndTheRewardCountIsKept) {
    UIEventListener::ShowWindow(WindowId::StatusWindow);
    Stats()->ShowAll();
    EXPECT_EQ(TextAt("StatusWindow/Scroll/Viewport/Content/Text"), "");

    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 0);
    AllStatsUI::UpdateRewardVideosCount();
    AllStatsUI::UpdateRewardVideosCount();
    EXPECT_EQ(AllStatsUI::LoadRewardVideosCount(), 2);
    // ShowVideos toggles: the first call shows the label with the current count, the second hides
    // it.
    Stats()->ShowVideos();
    EXPECT_TRUE(Shown("StatusWindow/VideoLabel"));
    EXPECT_EQ(TextAt("StatusWindow/VideoLabel"), "VRE: 2");
    Stats()->ShowVideos();
    EXPECT_FALSE(Shown("StatusWindow/VideoLabel"));
}

}  // namespace
