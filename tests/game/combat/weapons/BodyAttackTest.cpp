/*
 * Checks a monster's one-hit strike zone: it damages the first foe it touches and is then
 * destroyed, but stays when the hit is refused. Both tests use the same distance and number of
 * steps, so only the other person's team decides the result.
 */
#include "game/combat/BodyAttack.h"

#include <gtest/gtest.h>

#include "engine/physics/CircleCollider2D.h"
#include "game/entities/Person.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

class BodyAttackTest : public WeaponFixture {
protected:
    // A one-hit zone on a child of the monster, reaching a unit around it.
    Ref<BodyAttack> Strike(Person& monster) {
        // As a child of the monster, the zone moves with it. Its radius of 1 falls short of the
        // other person's centre at 1.2, so contact is with that person's collider.
        GameObject* zone = GameObject::Create("strike", &monster.transform());
        zone->AddComponent<CircleCollider2D>()->SetRadius(1);
        zone->GetComponent<CircleCollider2D>()->SetIsTrigger(true);
        return zone->AddComponent<BodyAttack>();
    }
    Person* Monster() {
        return Spawn(MakeData("BoarData", {{StatusType::hp, 10}, {StatusType::team, 2}, {StatusType::dmg, 4}}));
    }
};

TEST_F(BodyAttackTest, HitsTheFirstFoeItTouchesOnceAndGoes) {
    Person* monster = Monster();
    Person* hero = Spawn(MakeData("HeroData", {{StatusType::hp, 30}, {StatusType::team, 1}}, {PersonType::hero}),
                         {1.2f, 0, 0});
    Ref<BodyAttack> strike = Strike(*monster);
    Step(6);
    // 30 health less one hit of 4; a second hit within the six steps would leave 22.
    EXPECT_FLOAT_EQ(hero->statusList.CurrentHp(), 26.f);
    EXPECT_FALSE(strike);
}

TEST_F(BodyAttackTest, RefusedHitLeavesTheZoneInPlace) {
    Person* monster = Monster();
    Person* friendly = Spawn(MakeData("PiglingData", {{StatusType::hp, 30}, {StatusType::team, 2}}), {1.2f, 0, 0});
    Ref<BodyAttack> strike = Strike(*monster);
    Step(6);
    EXPECT_FLOAT_EQ(friendly->statusList.CurrentHp(), 30.f);
    EXPECT_TRUE(strike);
}

}  // namespace
