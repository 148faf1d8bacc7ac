/*
 * Checks that PopUpProcessor shows one text per id at a time: a second request for the same id
 * gets null until the first text has gone back to the pool. Pooled objects are reused, so a
 * finished id must also be free when its old object is already showing something else.
 */
#include "game/ui/hud/PopUpProcessor.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/world/GoFabric.h"
#include "tests/game/ui/hud/HudFixture.h"

namespace {

class PopUpProcessorTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        popUps = PopUpProcessor::Instance();
    }
    GameObject* Full(float seconds = 0.5f) {
        return popUps->Create("InventoryIsFull", {1, 2}, "Inventory Is Full", Color::Red(), seconds);
    }

    PopUpProcessor* popUps = nullptr;
};

TEST_F(PopUpProcessorTest, OneTextPerIdWhileItShows) {
    GameObject* first = Full();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->ActiveSelf());
    Step();
    EXPECT_EQ(Full(), nullptr) << "the next frame";
    EXPECT_NE(popUps->Create("Other", {0, 0}, "x", Color::White(), 0.5f), nullptr) << "another id";
    ASSERT_EQ(popUps->popUps.size(), 2u);
    // At 60 frames a second 35 frames are about 0.58 s, just past the default of 0.5 s.
    Step(35);  // past its half second: back in the pool
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(popUps->Showing("InventoryIsFull"));
    GameObject* again = Full();
    ASSERT_NE(again, nullptr);
    // Still two entries: the new text took over the entry of its id instead of adding a third.
    EXPECT_EQ(popUps->popUps.size(), 2u);
    EXPECT_EQ(popUps->popUps[0].popUp.Get(), again);
}

TEST_F(PopUpProcessorTest, APooledTextReusedByAnotherPopUpDoesNotHoldTheIdBack) {
    GameObject* mine = Full(0.1f);
    Step(10);
    ASSERT_FALSE(mine->ActiveSelf());
    // A damage number takes the same pooled object and is still rising.
    GameObject* other = GoFabric::Instance()->PopUp({0, 0}, "7", Color::White(), 2);
    // The case only means something if the pool hands out the same object, which is now active
    // again under another use.
    ASSERT_EQ(other, mine);
    EXPECT_NE(Full(), nullptr);
}

TEST_F(PopUpProcessorTest, TheImageVariantSharesTheRule) {
    EXPECT_NE(popUps->CreateImage("Gift", {0, 0}, "+1", Color::White(), nullptr, 0.5f), nullptr);
    EXPECT_EQ(popUps->CreateImage("Gift", {0, 0}, "+1", Color::White(), nullptr, 0.5f), nullptr);
}

}  // namespace
