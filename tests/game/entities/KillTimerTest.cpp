/*
 * Checks that a KillTimer kills its person after a set time and turns its loot off. The timer is a
 * job held by UpdateTool, so the fixture puts that tool in the ToolBox and Run updates it after
 * each scene frame.
 */
#include "game/entities/KillTimer.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/frame/ToolBox.h"
#include "game/frame/UpdateTool.h"
#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class KillTimerTest : public PersonFixture {
protected:
    void SetUp() override {
        PersonFixture::SetUp();
        ToolBox().Add(std::make_unique<UpdateTool>());
        person = Spawn(MakeData("TemporaryData", {{StatusType::hp, 5}, {StatusType::team, 2}}));
        Step();
    }
    void TearDown() override {
        // The tool box is shared between tests, so it is emptied here before the scene is taken
        // down.
        ToolBox::ResetForTests();
        PersonFixture::TearDown();
    }

    // Frames with the job runner in its place after the scene's updates.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            UpdateTool::Instance()->Update();
        }
    }

    Person* person = nullptr;
};

TEST_F(KillTimerTest, EndsThePersonAfterItsTimeWithoutLoot) {
    KillTimer::Create(*person, 0.5f);
    EXPECT_EQ(UpdateTool::Instance()->Count(), 1u);
    Run(27);  // 0.45 s
    EXPECT_FALSE(person->IsDie());
    EXPECT_TRUE(person->canDropLoot);
    // Read at the death itself: without a death clip the object is gone by the frame's end.
    BusRecorder<Events::PersonDie> died;
    // Starts as true, so the final check passes only if the event came and showed the loot turned
    // off.
    bool dropsLoot = true;
    died.onEvent = [&](const Events::PersonDie& e) { dropsLoot = e.Person->canDropLoot; };
    // 33 frames in all are 0.55 s, just past the 0.5 s.
    Run(6);
    EXPECT_EQ(UpdateTool::Instance()->Count(), 0u);
    EXPECT_EQ(died.records.size(), 1u);
    EXPECT_FALSE(dropsLoot);
}

TEST_F(KillTimerTest, APersonThatIsAlreadyGoneEndsTheJobQuietly) {
    KillTimer::Create(*person, 0.1f);
    GameObject::Destroy(&person->gameObject());
    // 10 frames are about 0.17 s, so the 0.1 s runs out after the person is gone.
    Run(10);
    EXPECT_EQ(UpdateTool::Instance()->Count(), 0u);
}

}  // namespace
