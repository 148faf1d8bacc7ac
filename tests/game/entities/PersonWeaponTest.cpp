// The actor's side of combat: equipping weapon items, the attack through TryUseWeapon, aiming,
// and the death sequence's loot and animation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "game/combat/AnimationKey.h"
#include "game/combat/ImprovedAnimator.h"
#include "game/combat/Sword.h"
#include "game/combat/Targets.h"
#include "game/combat/Weapon.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/Loot.h"
#include "tests/game/combat/weapons/WeaponFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// Puts real weapon items into the hands of actors from WeaponFixture, which brings the item
// catalogue, the weapon templates and the attack and death clips. Most tests equip an item, wait
// until the fresh weapon is free, and then look at what an attack, an aim or a death does.
class PersonWeaponTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // A sword whose picture has its own animator, and one that is only a picture.
        catalogue.templates.Add("weapons/TestSword", nlohmann::json::parse(R"({"name": "TestSword",
            "components": [{"type": "Sword"}, {"type": "SpriteRenderer"}, {"type": "Animator"},
                           {"type": "AnimationEventHandler"}, {"type": "ImprovedAnimator"}]})"));
        catalogue.templates.Add("weapons/TestClub", nlohmann::json::parse(R"({"name": "TestClub",
            "components": [{"type": "Sword"}, {"type": "SpriteRenderer"}]})"));
        sword = Weapon("TestSwordData", "weapons/TestSword");
        club = Weapon("TestClubData", "weapons/TestClub");
    }

    // Hides the type of the same name inside the tests, which is why they write ::Weapon for the
    // type. The prefab has to match the name under which a template was added to the catalogue.
    ItemData* Weapon(const std::string& name, const std::string& prefab) {
        ItemData* data = MakeItem(name, {ItemType::weapon}, {{StatusType::dmg, 5}});
        data->prefab = prefab;
        return data;
    }
    // The hero has no damage of its own, so a hit takes exactly the weapon's 5.
    Person* Hero(Vector3 at = {}) {
        PersonData* data = MakeData("HeroData", {{StatusType::hp, 30}, {StatusType::team, 1}, {StatusType::atk_spd, 2},
                                                 {StatusType::recharge, 0.5f}, {StatusType::atk_dst, 1.5f},
                                                 {StatusType::viewdst, 6}},
                                    {PersonType::hero}, 1001001);
        return Fighter(data, at);
    }
    Person* Slime(Vector3 at) {
        return Spawn(MakeData("SlimeData", {{StatusType::hp, 20}, {StatusType::team, 2}}), at, AddView);
    }

    ItemData* sword = nullptr;
    ItemData* club = nullptr;
};

TEST_F(PersonWeaponTest, EquippingAWeaponItemPutsItsWeaponInTheHand) {
    Person* hero = Hero();
    std::vector<::Weapon*> changes;
    hero->OnWeaponChange.Add([&](::Weapon* w) { changes.push_back(w); });
    Step();

    std::shared_ptr<Item> first = Equip(*hero, sword);
    ::Weapon* weapon = hero->GetWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->transform().Parent(), hero->ShootAnchor());
    EXPECT_EQ(hero->ShootAnchor()->gameObject().Name(), "hand");
    EXPECT_EQ(weapon->Owner(), hero);
    EXPECT_EQ(weapon->item, first);
    EXPECT_TRUE(weapon->ViewEnabled);
    // One equip is announced once, and with the finished weapon object.
    EXPECT_EQ(changes, (std::vector<::Weapon*>{weapon}));
    EXPECT_TRUE(hero->WeaponInUse());  // a fresh weapon waits one period

    // A second weapon displaces the first item and its weapon object at once.
    std::shared_ptr<Item> second = Equip(*hero, club);
    EXPECT_FALSE(first->Equipped());
    ::Weapon* replacement = hero->GetWeapon();
    ASSERT_NE(replacement, nullptr);
    EXPECT_NE(replacement, weapon);
    EXPECT_EQ(replacement->item, second);
    EXPECT_EQ(hero->ShootAnchor()->ChildCount(), 1);
    ASSERT_EQ(changes.size(), 3u);  // the unequip of the first, then the second
    EXPECT_EQ(changes[1], nullptr);
    EXPECT_EQ(changes[2], replacement);

    second->SetEquipped(false);
    EXPECT_EQ(hero->GetWeapon(), nullptr);
    // An empty hand is announced as null, so listeners must be ready for that.
    EXPECT_EQ(changes.back(), nullptr);
    Step();
    EXPECT_EQ(hero->ShootAnchor()->ChildCount(), 0);
}

TEST_F(PersonWeaponTest, TryUseWeaponRunsAFullCycleDrivenByTheClipsAttackEvent) {
    // Within the hero's attack distance of 1.5, so the hero has a target without walking.
    Person* slime = Slime({1.2f, 0, 0});
    Person* hero = Hero();
    // Set before the equip, because that is when the weapon settles on an animator and on whether
    // it is drawn.
    hero->canShowWeapon = false;  // the hero's own animation plays the attack
    Step();
    Equip(*hero, club);
    ::Weapon* weapon = hero->GetWeapon();
    ASSERT_NE(weapon, nullptr);
    EXPECT_EQ(weapon->GetAnimator(), hero->GetImprovedAnimator());
    EXPECT_FALSE(weapon->ViewEnabled);
    ASSERT_TRUE(hero->GetTargets().HasTargetsForAttack());  // refreshed by the equip
    EXPECT_TRUE(hero->CheckCanShootToFirstTarget());

    hero->TryUseWeapon();  // still recharging from the equip: refused
    StepUntil([&] { return !hero->WeaponInUse(); });
    // The refused call is not remembered: once the weapon is free, no attack starts by itself.
    EXPECT_FALSE(weapon->prepareToAttack);
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 20.f);

    hero->TryUseWeapon();
    EXPECT_TRUE(hero->WeaponInUse());
    EXPECT_FALSE(hero->CanShoot());
    // StepUntil returns the number of frames it ran. The damage comes with the clip's attack
    // event, some frames after the call, not from TryUseWeapon itself.
    const int toHit = StepUntil([&] { return slime->statusList.CurrentHp() < 20.f; });
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 15.f);
    // Counts from the call to the end of the recharge; the whole cycle should take one second,
    // give or take two frames.
    const int toFree = toHit + StepUntil([&] { return !hero->WeaponInUse(); });
    EXPECT_NEAR(toFree * Frame, 1.f, 2 * Frame);
    EXPECT_TRUE(hero->CanShoot());

    // A dead hero does not attack.
    hero->Kill();
    Step();
    hero->TryUseWeapon();
    EXPECT_FALSE(weapon->prepareToAttack);
}

TEST_F(PersonWeaponTest, VisibleWeaponAttacksWithItsOwnAnimator) {
    Person* slime = Slime({1.2f, 0, 0});
    Person* hero = Hero();
    Step();
    Equip(*hero, sword);
    ::Weapon* weapon = hero->GetWeapon();
    ASSERT_NE(weapon->GetAnimator(), nullptr);
    // canShowWeapon is left on here, so the weapon uses the animator of its own template and the
    // hero's stays out of the attack.
    EXPECT_NE(weapon->GetAnimator(), hero->GetImprovedAnimator());
    // The template names no controller: the test's graph is put in before the weapon starts.
    weapon->GetAnimator()->GetAnimator()->SetController(AttackController());
    StepUntil([&] { return !hero->WeaponInUse(); });
    hero->TryUseWeapon();
    StepUntil([&] { return !hero->WeaponInUse(); });
    EXPECT_FLOAT_EQ(slime->statusList.CurrentHp(), 15.f);
    EXPECT_FALSE(hero->GetImprovedAnimator()->AttackPlaying());
}

TEST_F(PersonWeaponTest, WeaponTheTemplateHoldsIsKeptWithoutAnOwner) {
    Person* brute = Spawn(MakeData("BruteData", {{StatusType::hp, 10}, {StatusType::team, 2}}), {},
                          [](GameObject& object) { object.AddComponent<Sword>(); });
    ASSERT_NE(brute->GetWeapon(), nullptr);
    // It came with the object and not through an equip, so nothing has given it an owner.
    EXPECT_EQ(brute->GetWeapon()->Owner(), nullptr);
    // Replacing it takes away only the weapon, not the actor it sits on.
    Step();
    Equip(*brute, club);
    Step();
    ASSERT_NE(brute->GetWeapon(), nullptr);
    EXPECT_EQ(brute->GetWeapon()->Owner(), brute);
    // The club's template has a Sword too, but on an object of its own. This looks at the actor's
    // object, where the built-in one has been removed.
    EXPECT_EQ(brute->GetComponent<Sword>(), nullptr);
}

TEST_F(PersonWeaponTest, AimingTurnsViewAndWeaponTowardTheTarget) {
    Person* hero = Hero();
    Person* slime = Slime({-3, 2, 0});
    Step();
    Equip(*hero, club);
    ::Weapon* weapon = hero->GetWeapon();
    hero->AimTo(slime, true);
    EXPECT_LT(hero->ViewDir().x, 0);
    // Mirrors the actor first, so that the aim has to come out right under a turned parent; the
    // directions below are compared in world space.
    hero->Flip(true);
    EXPECT_TRUE(hero->transform().Turned());
    hero->AimTo(slime, false);
    // The line runs from the weapon itself to the centre of the target's bounds, not from the
    // actor's position.
    const Vector2 toTarget = (Ext::Vector2D(slime->Bounds().center) - Ext::Vector2D(weapon->transform().Position())).Normalized();
    EXPECT_NEAR(weapon->transform().Right().x, toTarget.x, 1e-4f);
    EXPECT_NEAR(weapon->transform().Right().y, toTarget.y, 1e-4f);

    // While the weapon is busy a new view direction leaves it where the attack aims.
    ASSERT_TRUE(hero->WeaponInUse());
    const float angle = weapon->transform().LocalAngle();
    hero->SetViewDir({-1, 0});
    EXPECT_FLOAT_EQ(weapon->transform().LocalAngle(), angle);
    StepUntil([&] { return !hero->WeaponInUse(); });
    // The same direction that was ignored during the attack now turns the weapon, since it is free
    // again.
    hero->SetViewDir({-1, 0});
    EXPECT_NEAR(weapon->transform().Right().x, -1, 1e-4f);
}

TEST_F(PersonWeaponTest, SizedActorKeepsItsWeaponAtItsOwnSize) {
    PersonData* giant = MakeData("GiantData", {{StatusType::hp, 10}, {StatusType::team, 2}, {StatusType::personsize, 2}});
    Person* person = Spawn(giant, {}, [](GameObject& object) { GameObject::Create("hand", &object.transform()); });
    // The start applies the size, so the actor is already at scale 2 when the weapon is put into
    // its hand.
    Step();
    Equip(*person, club);
    EXPECT_FLOAT_EQ(person->transform().LocalScale().x, 2.f);
    // The weapon is scaled by the inverse of the actor's size: 2 * 0.5 gives a world scale of 1.
    EXPECT_FLOAT_EQ(person->GetWeapon()->transform().LocalScale().x, 0.5f);
    EXPECT_FLOAT_EQ(person->GetWeapon()->transform().LossyScale().x, 1.f);
}

TEST_F(PersonWeaponTest, DeathDropsMaterialsAsLootAndPlaysTheDeathClip) {
    Person* slime = Slime({2, 0, 0});
    Step();
    const ItemData* gel = fabric->GetItemDataByName("GelData");
    ASSERT_NE(gel, nullptr);
    slime->inventory->addItem(Item::Create(gel, 2, -1, false));
    // Also in the inventory at death, so finding a single Loot shows that the drop is chosen by
    // item type.
    Give(*slime, club, false);  // not a material: stays
    slime->Kill();
    Step(2);
    EXPECT_TRUE(slime->GetImprovedAnimator()->IsPlaying(AnimationKey::Die));
    std::vector<Loot*> loot = GetScene().FindObjectsOfType<Loot>(false);
    ASSERT_EQ(loot.size(), 1u);
    EXPECT_EQ(loot.front()->Item()->Data(), gel);
    const Ref<Person> handle = slime;
    // The cast rounds the clip's length down to whole frames; two more carry the count past its
    // end, when the object is destroyed.
    Step(static_cast<int>(DeathClip / Frame) + 2);
    EXPECT_FALSE(handle);
}

TEST_F(PersonWeaponTest, ActorThatMayNotDropLootDropsNothing) {
    Person* slime = Slime({2, 0, 0});
    slime->canDropLoot = false;
    Step();
    // The same gel that drops in the test above, so it is the switched-off flag that holds the
    // loot back.
    slime->inventory->addItem(Item::Create(fabric->GetItemDataByName("GelData"), 2, -1, false));
    slime->Kill();
    Step(2);
    EXPECT_TRUE(GetScene().FindObjectsOfType<Loot>(false).empty());
}

}  // namespace
