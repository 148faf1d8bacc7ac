/*
 * Checks the circle that shows a helper's attack range: its size, how it follows the helper and
 * when it disappears. The fabric attaches it to a living person, and from then on equipment,
 * movement and death each have to reach it.
 */
#include "game/combat/AttackDistanceIndicator.h"

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class AttackDistanceIndicatorTest : public WeaponFixture {};

TEST_F(AttackDistanceIndicatorTest, CircleSpansTheRangeFollowsTheHelperAndGoesWithIt) {
    Person* helper = Spawn(MakeData("HelperData", {{StatusType::hp, 10}, {StatusType::team, 1}, {StatusType::atk_dst, 3},
                                                       {StatusType::viewdst, 10}}),
                           {2, 1, 0}, AddView);
    Step();
    fabric->AttachAtkDstIndicator(*helper);
    auto* indicator = GetScene().FindObjectOfType<AttackDistanceIndicator>();
    ASSERT_NE(indicator, nullptr);
    EXPECT_EQ(indicator->gameObject().Name(), "ADI HelperData");
    // The scale is the diameter, twice the attack distance of 3. With the spear's extra 1 it
    // becomes 2 * 4 = 8.
    EXPECT_EQ(indicator->transform().LocalScale(), (Vector3{6, 6, 0}));

    // An equip change that lengthens the range grows the circle.
    ItemData* spear = MakeItem("SpearData", {ItemType::weapon}, {{StatusType::atk_dst, 1}});
    Equip(*helper, spear);
    EXPECT_EQ(indicator->transform().LocalScale(), (Vector3{8, 8, 0}));

    helper->GetComponent<Rigidbody2D>()->SetPosition({5, -2});
    Step(2);
    // The circle is centred on the helper's bounds, which need not match its position.
    const Vector3 centre = helper->Bounds().center;
    EXPECT_NEAR(indicator->transform().Position().x, centre.x, 1e-4f);
    EXPECT_NEAR(indicator->transform().Position().y, centre.y, 1e-4f);

    // A Ref turns false once its object is destroyed, so it can be tested where the raw pointer
    // could not.
    const Ref<AttackDistanceIndicator> handle = indicator;
    helper->Kill();
    Step(2);
    EXPECT_FALSE(handle);
    // The helper itself plays its death clip a while longer.
    EXPECT_NE(GetScene().FindObjectOfType<Person>(), nullptr);
}

}  // namespace
