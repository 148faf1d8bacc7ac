/*
 * Checks a counter of active scene objects that reports its total through the debug label.
 * CountActive is called directly on small hierarchies, where an object counts only if its
 * ancestors are active too. The timed test goes the whole way: stepped frames add up to half a
 * second, the component writes its row, and Row() reads it back from the label made in SetUp.
 */
#include "game/diagnostics/ActiveSceneObjects.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/diagnostics/DebugInfoLabel.h"
#include "tests/engine/support/EngineFixture.h"

namespace {

class ActiveSceneObjectsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        label = GameObject::Create("debug")->AddComponent<DebugInfoLabel>();
        GameObject::Create("counter")->AddComponent<ActiveSceneObjects>();
    }
    // Null until the counter has written for the first time, which the timing test uses to see
    // that nothing came early.
    const DebugInfoLabel::DebugLabel* Row() const { return label->Label(ActiveSceneObjects::Row); }

    DebugInfoLabel* label = nullptr;
};

TEST_F(ActiveSceneObjectsTest, CountsOnlyObjectsActiveInTheHierarchy) {
    GameObject* a = GameObject::Create("a");
    GameObject::Create("a child", &a->transform());
    GameObject* hidden = GameObject::Create("hidden");
    GameObject::Create("active under a hidden parent", &hidden->transform());
    hidden->SetActive(false);
    GameObject* b = GameObject::Create("b");
    GameObject::Create("hidden child", &b->transform())->SetActive(false);
    // debug, counter, a, a child, b
    EXPECT_EQ(ActiveSceneObjects::CountActive(GetScene()), 5);

    hidden->SetActive(true);
    // The hidden parent and its child come back together, 5 + 2. Destroying a then takes its child
    // along, 7 - 2.
    EXPECT_EQ(ActiveSceneObjects::CountActive(GetScene()), 7);
    GameObject::DestroyImmediate(a);
    EXPECT_EQ(ActiveSceneObjects::CountActive(GetScene()), 5);
}

TEST_F(ActiveSceneObjectsTest, WritesRowFiveEveryHalfSecondOfGameTime) {
    Step(29);  // 0.483 s
    EXPECT_EQ(Row(), nullptr);
    Step(2);
    ASSERT_NE(Row(), nullptr);
    // The two are the label's object and the counter's own, both made in SetUp.
    EXPECT_EQ(Row()->message, "Active GO: 2");

    GameObject::Create("newcomer");
    // That makes 31 + 28 = 59 frames, short of a second write at frame 60 at the earliest. Three
    // more reach 62, over half a second after either possible restart.
    Step(28);  // the period restarted at frame 30 or 31
    EXPECT_EQ(Row()->message, "Active GO: 2") << "not before the next half second";
    Step(3);
    EXPECT_EQ(Row()->message, "Active GO: 3");
}

}  // namespace
