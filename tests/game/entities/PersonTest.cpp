/*
 * Drives a Person through a headless engine: stats taken from a definition, facing and walking,
 * equipment, birth and death, damage ticks, pop-ups and culling. MakeFighter spawns the stock
 * actor, and Step advances the engine by frames. What an actor does in its start or its frame
 * update shows after a Step, whereas SetData, equips and most queries are checked straight after
 * the call. EquipTest adds an inventory of ready items, and PersonInWorldTest registers the
 * services that pop-ups and the culling hash need, then removes them again.
 */
#include "game/entities/Person.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationClipLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "game/entities/EntityComponents.h"
#include "game/entities/PersonExt.h"
#include "game/entities/UnitModel.h"
#include "game/frame/ToolBox.h"
#include "game/world/GoFabric.h"
#include "game/world/PersonCulling.h"
#include "game/world/Pool.h"
#include "game/world/PopUpColors.h"
#include "game/world/WorldComponents.h"
#include "tests/game/entities/PersonFixture.h"

using VexCore::Person;
using VexCore::StatusType;

namespace {

// An actor graph with a float "Speed" and a "Die" state whose clip lasts `deathSeconds`.
std::shared_ptr<const AnimatorController> DeathController(float deathSeconds) {
    const nlohmann::json doc = {
        {"parameters", {{{"name", "Speed"}, {"type", "float"}, {"default", 0}}}},
        {"layers",
         {{{"name", "Base"}, {"defaultState", "Idle"}, {"states", {{{"name", "Idle"}}, {{"name", "Die"}, {"loop", false}}}}}}}};
    // The graph names no clips, so an empty library is enough to parse it; the override at the end
    // supplies the clip for Die.
    const AnimationClipLibrary noClips;
    auto base = AnimatorController::FromJson(doc, "test", "test.json", noClips);
    auto death = std::make_shared<AnimationClip>();
    // The prefix before the slash lets the length lookup be tried by the short name "death" as
    // well as by the full one.
    death->name = "slime/death";
    death->length = deathSeconds;
    return AnimatorController::Override(*base, "test_death", "test.json", {{"Die", death}});
}

class PersonTest : public PersonFixture {
protected:
    // Team 1, 20 health, 3 damage, a view of 6 and an attack distance of 1: the numbers expected
    // in the tests below are worked out from these.
    Person* MakeFighter(const std::string& name = "FighterData", float speed = 2,
                        const std::function<void(GameObject&)>& build = {}) {
        return Spawn(MakeData(name, {{StatusType::hp, 20}, {StatusType::team, 1}, {StatusType::spd, speed},
                                     {StatusType::dmg, 3}, {StatusType::viewdst, 6}, {StatusType::atk_dst, 1}}),
                     {}, build);
    }

    // Adds a "view" child with a renderer and an animator, as actor templates have.
    std::function<void(GameObject&)> View(float deathSeconds) {
        // Spawn runs this before it adds the Person, so the view is in place when the person looks
        // for it. The fixture is captured by pointer so that the test can reach the animator
        // afterwards.
        return [this, deathSeconds](GameObject& object) {
            GameObject* view = GameObject::Create("view", &object.transform());
            view->AddComponent<SpriteRenderer>();
            animator = view->AddComponent<Animator>();
            animator->SetController(DeathController(deathSeconds));
        };
    }

    // Set by the last View that was built; stays null in tests that spawn without one.
    Animator* animator = nullptr;
};

TEST_F(PersonTest, SetDataCopiesTheDefinitionStatsAtItsLevel) {
    PersonData* data = MakeData("LevelledData", {{StatusType::hp, 20}, {StatusType::team, 2}});
    // At level 2 a step of 5 lifts the maximum from 20 to 20 + 2 * 5 = 30.
    data->statusList.values[0]->upStep = 5;
    data->statusList.SetLevel(2);
    data->attackCondition.push_back(std::make_shared<VexCore::Status>(StatusType::dig, VexCore::Operation::sum, 1));
    Person* person = Spawn(data);

    EXPECT_EQ(person->Data(), data);
    EXPECT_EQ(person->EntityData(), data);
    EXPECT_EQ(person->statusList.MaxHp(), 30);
    EXPECT_EQ(person->statusList.CurrentHp(), 30);
    EXPECT_EQ(person->statusList.Team(), 2);
    ASSERT_EQ(person->attackCondition.size(), 1u);
    // Copies: hurting the person leaves the definition alone.
    EXPECT_NE(person->statusList.values[0], data->statusList.values[0]);
    person->statusList.values[0]->value = 1;
    // The stored value is still the plain 20 although the level is 2: the level's share is added
    // when the maximum is computed, not written into the status.
    EXPECT_EQ(data->statusList.values[0]->value, 20);
}

TEST_F(PersonTest, ALookWithoutDirectionKeepsItsSide) {
    Person* person = MakeFighter();
    person->SetViewDir({-1, 0.5f});
    person->SetViewDir({0, 0});
    // The zero look falls back on the side of the last one and drops its height, so (-1, 0.5)
    // leaves (-1, 0).
    EXPECT_EQ(person->ViewDir(), (Vector2{-1, 0}));
    EXPECT_TRUE(person->IsFlip());
    person->Flip(true);
    EXPECT_TRUE(person->transform().LocalTurned());

    // Standing still it does not turn by itself; walking it faces its view.
    person->SetViewDir({1, 0});
    Step();
    EXPECT_TRUE(person->transform().LocalTurned());
    // Straight up has no left or right of its own, so the turn that follows has to come from the
    // view direction set above.
    person->SetMoveDir({0, 1});
    Step();
    EXPECT_FALSE(person->transform().LocalTurned());
}

TEST_F(PersonTest, VelocityClosesAFifthOfTheGapEachFrame) {
    Person* person = MakeFighter("WalkerData", 2, View(0.5f));
    Step();
    auto* body = person->GetComponent<Rigidbody2D>();
    person->SetMoveDir({5, 0});  // only its direction counts
    EXPECT_TRUE(person->IsMoving());
    Step();
    // The target speed is 2: the first frame gives 0.2 * 2 = 0.4, the second 0.4 + 0.2 * (2 - 0.4)
    // = 0.72. A direction of length 5 taken as it is would have given 2 in the first frame.
    EXPECT_NEAR(body->Velocity().x, 0.4f, 1e-4f);
    Step();
    EXPECT_NEAR(body->Velocity().x, 0.72f, 1e-4f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 1);

    person->SetCanMove(false);
    // The stop takes effect inside the call, without a frame of slowing down, and the animator's
    // Speed drops with it. The three frames that follow show that the earlier move order does not
    // start the body again.
    EXPECT_EQ(body->Velocity(), Vector2{});
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    Step(3);
    EXPECT_EQ(body->Velocity(), Vector2{});
}

TEST_F(PersonTest, RangesAndSight) {
    Person* person = MakeFighter("LookerData");
    PersonData* foeData = MakeData("FoeData", {{StatusType::hp, 20}, {StatusType::team, 2}});
    Person* near = Spawn(foeData, {1.2f, 0, 0});
    Person* far = Spawn(foeData, {7, 0, 0});
    Person* friendly = Spawn(MakeData("FriendData", {{StatusType::hp, 20}, {StatusType::team, 1}}), {1, 1, 0});

    // The border belongs to the range: a distance of exactly 1 is in, 1.01 is out. No Step has
    // run, so these answers rest on the spawn positions alone.
    EXPECT_TRUE(person->InAttackRange({1, 0}));
    EXPECT_FALSE(person->InAttackRange({1.01f, 0}));
    EXPECT_TRUE(person->CheckCanViewTo(near));
    EXPECT_FALSE(person->CheckCanViewTo(far));  // 7 beyond a view of 6
    // Well inside the view of 6, at about 1.41, but on the same team 1, so distance is not what
    // rules it out.
    EXPECT_FALSE(person->CheckCanViewTo(friendly));
    EXPECT_FALSE(person->CheckCanViewTo(nullptr));
    // The range circle meets the foe's box (its edge is 0.7 away).
    EXPECT_TRUE(person->CheckCanShootTo(near));
    // Its edge is 7 - 0.5 = 6.5 away, against an attack distance of 1.
    EXPECT_FALSE(person->CheckCanShootTo(far));
}

TEST_F(PersonTest, ADeadPersonWantsToGoNowhereAndCannotShoot) {
    Person* person = MakeFighter();
    Step();
    EXPECT_TRUE(person->CanShoot());
    // Health is emptied directly and no frame follows, so both refusals below come from the health
    // itself and not from a death sequence that has already run.
    person->statusList.SetCurrentHp(0);
    person->SetMoveDir({1, 0});
    EXPECT_EQ(person->MoveDir(), Vector2{});
    EXPECT_FALSE(person->CanShoot());
}

// Hands the actor two weapons that displace each other, a helmet that can be worn beside either,
// and a material whose 99 health must not reach the stats. Everything starts unequipped.
class EquipTest : public PersonTest {
protected:
    void SetUp() override {
        PersonTest::SetUp();
        person = MakeFighter("EquipperData");
        bow = Give(*person, MakeItem("BowData", {ItemType::weapon, ItemType::bow}, {{StatusType::dmg, 5}}));
        sword = Give(*person, MakeItem("SwordData", {ItemType::weapon, ItemType::sword}, {{StatusType::dmg, 7}}));
        helmet = Give(*person, MakeItem("HelmetData", {ItemType::armor, ItemType::helmet}, {{StatusType::hp, 10}}));
        gel = Give(*person, MakeItem("GelData", {ItemType::material}, {{StatusType::hp, 99}}));
        person->OnChangeEquip.Add([this](bool equipped) { changes.push_back(equipped); });
        // Lets the actor start before any test raises an equip record; changes is still empty at
        // this point.
        Step();
    }

    // Adds up the actor's own 3 and whatever the worn items contribute.
    float Damage() const { return person->statusList.SumType(StatusType::dmg); }

    Person* person = nullptr;
    std::shared_ptr<Item> bow, sword, helmet, gel;
    std::vector<bool> changes;
};

TEST_F(EquipTest, ASecondWeaponTakesTheFirstOffAndArmourLeavesTheWeapon) {
    bow->SetEquipped(true);
    // The actor's 3 plus the bow's 5.
    EXPECT_FLOAT_EQ(Damage(), 8);

    sword->SetEquipped(true);
    EXPECT_FALSE(bow->Equipped());
    // 3 + 7 = 10; with the bow's modifier left behind it would be 15.
    EXPECT_FLOAT_EQ(Damage(), 10);

    helmet->SetEquipped(true);
    EXPECT_TRUE(sword->Equipped());
    EXPECT_FLOAT_EQ(Damage(), 10);
    EXPECT_EQ(person->statusList.MaxHp(), 30);
    // Bow on; the bow off (displaced by the sword), the sword on; the helmet on.
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true, true}));
}

TEST_F(EquipTest, EquippedModifiersAreTheItemsOwn) {
    sword->SetEquipped(true);
    // Changed on the item after it was put on, yet the actor's total follows, 3 + 9 = 12: the
    // status list holds the item's own Status objects, not copies of them.
    sword->statusList->values[0]->value = 9;  // an enchantment, say
    EXPECT_FLOAT_EQ(Damage(), 12);
    // Announcing it again does not add it twice.
    sword->ReEquip();
    // Added a second time, the modifier would bring the total to 3 + 9 + 9 = 21.
    EXPECT_FLOAT_EQ(Damage(), 12);
    sword->SetEquipped(false);
    // Taking the sword off removes the modifier as a whole, so its changed value leaves no
    // remainder.
    EXPECT_FLOAT_EQ(Damage(), 3);
}

TEST_F(EquipTest, RecordsOfOtherInventoriesAndItemsThatCannotBeWornAreIgnored) {
    Inventory other;
    auto foreign = Item::Create(sword->Data(), 1, -1, false);
    other.addItem(foreign);
    foreign->SetEquipped(true);
    // The foreign item has the sword's definition, so an actor that did not check the inventory
    // would show 3 + 7 = 10 here.
    EXPECT_FLOAT_EQ(Damage(), 3);

    // Calls the handler directly with an item of the actor's own inventory, which leaves the
    // item's type as the reason for the refusal. Accepted, it would raise the maximum to 20 + 99 =
    // 119.
    person->equipItem(*gel, true);
    EXPECT_EQ(person->statusList.MaxHp(), 20);
    EXPECT_TRUE(changes.empty());
}

TEST_F(EquipTest, OnlyASwitchedOnActorAppliesEquipsAndItHearsTheInventoryItIsGiven) {
    person->gameObject().SetActive(false);
    bow->SetEquipped(true);
    person->gameObject().SetActive(true);
    // The equip missed while switched off is not made up for on waking: the bow counts as worn,
    // but its 5 is absent.
    EXPECT_FLOAT_EQ(Damage(), 3);
    sword->SetEquipped(true);
    // 3 + 7 = 10. The bow comes off here although its modifier was never applied, and that must
    // not lower the total.
    EXPECT_FLOAT_EQ(Damage(), 10);

    // Given a model's inventory, it answers that one's equips and no longer the old one's.
    UnitModel model;
    person->InitFromUnitModel(model);
    auto axe = Item::Create(sword->Data(), 1, -1, false);
    model.inventory->addItem(axe);
    axe->SetEquipped(true);
    // Switching inventories leaves applied modifiers alone: the old sword's 7 stays and the axe,
    // made from the same definition, adds another 7 to the actor's 3.
    EXPECT_FLOAT_EQ(Damage(), 17);
    helmet->SetEquipped(true);
    // The helmet belongs to the old inventory, so its 10 health is not added.
    EXPECT_EQ(person->statusList.MaxHp(), 20);
}

TEST_F(EquipTest, RandomGunPicksAnUnequippedWeapon) {
    bow->SetEquipped(true);
    // With two weapons and one of them worn there is a single spare to choose, so repeated calls
    // go back and forth between the two and must keep taking the other one off.
    for (int i = 0; i < 5; ++i) {
        person->EquipRandomGun();
        const bool bowOn = bow->Equipped(), swordOn = sword->Equipped();
        EXPECT_NE(bowOn, swordOn) << "exactly one weapon is worn";
    }
    EXPECT_FALSE(helmet->Equipped());
    EXPECT_FALSE(gel->Equipped());
}

TEST_F(EquipTest, RandomGunWithoutASpareWeaponDoesNothing) {
    // Leaves the worn sword as the sole weapon. The helmet and the gel are still in the inventory
    // but are no candidates.
    person->inventory->removeItem(bow, true);
    sword->SetEquipped(true);
    person->EquipRandomGun();
    EXPECT_TRUE(sword->Equipped());
    EXPECT_FLOAT_EQ(Damage(), 10);
}

struct ClampCase {
    const char* name;
    int hpBeforeUnequip;
    int hpAfter;
    // gtest finds this by argument-dependent lookup and prints the case name in its messages where
    // it would otherwise dump the struct's bytes.
    friend void PrintTo(const ClampCase& c, std::ostream* os) { *os << c.name; }
};

class HealthClampTest : public EquipTest, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(HealthClampTest, TakingOffAnItemBringsHealthDownToTheNewMaximum) {
    helmet->SetEquipped(true);
    // The helmet lifts the maximum from 20 to 30. A full 30 is cut to 20 when it comes off, while
    // 15 already fits under 20 and is left as it is.
    person->statusList.SetCurrentHp(GetParam().hpBeforeUnequip);
    helmet->SetEquipped(false);
    EXPECT_EQ(person->statusList.MaxHp(), 20);
    EXPECT_EQ(person->statusList.CurrentHp(), GetParam().hpAfter);
}

// The name becomes part of the gtest test name, so it may hold letters, digits and underscores but
// no spaces.
INSTANTIATE_TEST_SUITE_P(Cases, HealthClampTest,
                         ::testing::Values(ClampCase{"FullIsClamped", 30, 20}, ClampCase{"HurtIsKept", 15, 15}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonTest, StartAppliesEquipmentAndSizeBeforeAnnouncingTheBirth) {
    PersonData* data = MakeData("BigData", {{StatusType::hp, 20}, {StatusType::team, 1}, {StatusType::personsize, 2}});
    Person* person = Spawn(data);
    // Worn before the actor existed (a stored hero): no record was raised for it.
    Give(*person, MakeItem("ChestData", {ItemType::armor, ItemType::chest}, {{StatusType::hp, 10}}), true);
    std::vector<std::string> order;
    person->OnSizeChanged.Add([&] { order.push_back("size"); });
    person->OnPersonStarted.Add([&](Person& p) {
        order.push_back("started");
        EXPECT_EQ(&p, person);
    });
    BusRecorder<Events::PersonBorn> born;
    // The stats are checked inside the listener because the promise concerns the moment of the
    // announcement: checked after the Step, a birth announced too early would go unnoticed.
    born.onEvent = [&](const Events::PersonBorn& e) {
        order.push_back("born");
        EXPECT_EQ(e.Person.Get(), person);
        EXPECT_EQ(person->statusList.MaxHp(), 30);
        // Current health is filled up to the maximum with the chest included, 20 + 10, and not
        // left at the definition's 20.
        EXPECT_EQ(person->statusList.CurrentHp(), 30);
    };
    Step();
    // Sized by the start, and again by the re-announced chest.
    EXPECT_EQ(order, (std::vector<std::string>{"size", "size", "started", "born"}));
    // The size goes into x and y; the z scale comes out as 0.
    EXPECT_EQ(person->transform().LocalScale(), (Vector3{2, 2, 0}));
    EXPECT_EQ(born.records.size(), 1u);
}

TEST_F(PersonTest, DeathIsAnnouncedOnceAndTheObjectGoesAfterItsDeathClip) {
    Person* person = MakeFighter("DyingData", 2, View(0.5f));
    Person* foe = Spawn(MakeData("PusherData", {{StatusType::hp, 5}, {StatusType::team, 2}, {StatusType::dmg, 1},
                                                {StatusType::knock, 3}}),
                        {5, 0, 0});
    BusRecorder<Events::PersonDie> died;
    Step();
    // The foe's knock of 3 sets a tween going, so that the death has a running push to stop.
    ASSERT_TRUE(person->Hit(*foe));
    ASSERT_TRUE(person->knockTween.IsActive());
    person->Kill();
    Step();
    ASSERT_EQ(died.records.size(), 1u);
    EXPECT_EQ(died.records[0].Person.Get(), person);
    EXPECT_FALSE(person->CanMove());
    EXPECT_FALSE(person->knockTween.IsActive());

    // A Ref turns false once its object is destroyed, so it can still be tested at the end, when
    // the raw pointer would dangle.
    const Ref<Person> ref = person;
    // A second kill during the death clip must neither raise another record nor start the wait
    // again.
    person->Kill();
    Step(20);  // a third of a second
    ASSERT_TRUE(ref);
    EXPECT_EQ(died.records.size(), 1u);
    // Together with the 20 frames above this makes 32, about 0.53 seconds, just past the clip's
    // 0.5.
    Step(12);
    EXPECT_FALSE(ref);
}

TEST_F(PersonTest, AnimationLengthFindsClipsByShortName) {
    EXPECT_FLOAT_EQ(PersonExt::GetAnimationLength(*MakeFighter(), "death"), 0);  // no animator
    Person* person = MakeFighter("AnimatedData", 2, View(0.75f));
    // The short name is matched against the part after the slash; a name that fits no clip gives
    // 0, as a missing animator does.
    EXPECT_FLOAT_EQ(PersonExt::GetAnimationLength(*person, "death"), 0.75f);
    EXPECT_FLOAT_EQ(PersonExt::GetAnimationLength(*person, "slime/death"), 0.75f);
    EXPECT_FLOAT_EQ(PersonExt::GetAnimationLength(*person, "attack"), 0);
}

TEST_F(PersonTest, ADamageTickFlashesAnnouncesAndCreditsItsSource) {
    Person* person = MakeFighter("PoisonedData");
    GameObject* view = GameObject::Create("view", &person->transform());
    auto* renderer = view->AddComponent<SpriteRenderer>();
    Person* poisoner = Spawn(MakeData("PoisonerData", {{StatusType::hp, 5}, {StatusType::team, 2}}, {PersonType::monster}, 2002001));
    BusRecorder<Events::OnDot> dots;
    Step();

    auto poison = std::make_shared<VexCore::Status>(StatusType::curhp, VexCore::Operation::sum, -2.5f);
    poison->isDot = true;
    poison->SetObjectId(poisoner);
    person->statusList.AddStatus(poison);
    Step();
    ASSERT_EQ(dots.records.size(), 1u);
    EXPECT_EQ(dots.records[0].Person.Get(), person);
    // The record carries the very Status object that was added, so a listener can read its amount
    // and source.
    EXPECT_EQ(dots.records[0].Status, poison);
    EXPECT_EQ(person->killer->Name(), "PoisonerData");
    EXPECT_EQ(person->killer->ZoneId(), 2);
    EXPECT_FLOAT_EQ(renderer->BlinkStrength(), 1);
    EXPECT_EQ(renderer->BlinkColor(), Color::White());
    // The flash is at full strength in the frame of the tick and has faded out seven frames later.
    Step(7);
    EXPECT_FLOAT_EQ(renderer->BlinkStrength(), 0);

    // A source that is not an entity leaves the record as it is; other dots are not damage.
    int notAnEntity = 0;
    // The id given below is the address of a plain int, so no entity can be found for it.
    auto burn = std::make_shared<VexCore::Status>(StatusType::curhp, VexCore::Operation::sum, -1);
    burn->isDot = true;
    burn->SetObjectId(&notAnEntity);
    auto slow = std::make_shared<VexCore::Status>(StatusType::spd, VexCore::Operation::sum, -0.5f);
    slow->isDot = true;
    person->statusList.AddStatus(burn);
    person->statusList.AddStatus(slow);
    Step();
    // Three effects were added but two records raised: the slow is marked isDot too, yet it works
    // on spd and not on curhp. The first poison has not ticked again either.
    EXPECT_EQ(dots.records.size(), 2u);
    EXPECT_EQ(person->killer->Name(), "PoisonerData");
}

TEST_F(PersonTest, ModelSharesItsInventoryAndDeck) {
    UnitModel model;
    Person* person = MakeFighter();
    person->InitFromUnitModel(model);
    // Compares identity, not contents: items added to the model's inventory later are seen by the
    // person, and the other way round.
    EXPECT_EQ(person->inventory, model.inventory);
    EXPECT_EQ(person->deck, model.deck);
}

TEST_F(PersonTest, PositionsAndName) {
    Person* person = MakeFighter("NamedData");
    person->SetSpawnPosition({2, 3});
    // Both setters move the transform at once, without a Step; the two-dimensional spawn position
    // leaves z at 0.
    EXPECT_EQ(person->transform().Position(), (Vector3{2, 3, 0}));
    person->SetPosition({-1, 4, 0.5f});
    EXPECT_EQ(person->transform().Position(), (Vector3{-1, 4, 0.5f}));
    EXPECT_EQ(person->ToString(), "NamedData");
}

TEST_F(PersonTest, ViewOffsetIsTheHeightOfWhatItDraws) {
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = {0, 0, 16, 40};
    // 40 pixels at 16 pixels per unit make a height of 2.5 units. The person below gets no
    // definition, so nothing but the sprite can supply it.
    sprite->pixelsPerUnit = 16;
    GameObject* object = GameObject::Create("Tall");
    GameObject* view = GameObject::Create("view", &object->transform());
    view->AddComponent<SpriteRenderer>()->SetSprite(sprite);
    Person* person = object->AddComponent<Person>();
    EXPECT_FLOAT_EQ(person->ViewOffset(), 2.5f);
}

TEST_F(PersonTest, TemplateFieldsAndComponentNames) {
    // Has to come before Create, which looks the component type up by its name.
    EntityComponents::Register();
    std::unique_ptr<Component> made = ComponentRegistry::Create("Person");
    ASSERT_NE(dynamic_cast<Person*>(made.get()), nullptr);
    EXPECT_TRUE(ComponentRegistry::Has("Owner"));

    Person* person = MakeFighter();
    TemplateReader reader(person->gameObject(), "test");
    person->ReadFields({{"canDropLoot", false}, {"canCullingSetActive", false}, {"immortal", true}}, reader);
    EXPECT_FALSE(person->canDropLoot);
    EXPECT_FALSE(person->canCullingSetActive);
    EXPECT_TRUE(person->immortal);
    // Fields the template does not mention keep their default, which is true for these three.
    EXPECT_TRUE(person->canPickupLoot);
    EXPECT_TRUE(person->canUpdateCulling);
    EXPECT_TRUE(person->canShowWeapon);
    // A value of the wrong type is refused with an exception and not converted.
    EXPECT_THROW(person->ReadFields({{"immortal", "yes"}}, reader), FieldError);
}

// The person with the world's services registered: the culling hash and the pop-up texts.
class PersonInWorldTest : public PersonTest {
protected:
    // Component types are registered before the pool is filled, since the template names them as
    // text. The child called "text" is the one that PopUpLabels looks up later.
    void SetUp() override {
        PersonTest::SetUp();
        WorldComponents::Register();
        library.Add("pool/PopupText", nlohmann::json::parse(R"({"name": "PopupText",
            "components": [{"type": "PoolAsset"}],
            "children": [{"name": "text", "components": [{"type": "TextRenderer"}]}]})"));
        pools = GameObject::Create("pools");
        // A local object, yet the services added through it remain reachable after SetUp, until
        // TearDown resets them.
        ToolBox box;
        box.Add(std::make_unique<Pool>(pools->transform(), library));
        // Relies on the Pool having just been added, since it is reached through its Instance.
        Pool::Instance()->Fill({{"pool/PopupText"}});
        box.Add(std::make_unique<GoFabric>(library));
        box.Add(std::make_unique<PersonCulling>());
    }
    void TearDown() override {
        // The services go first, because the pool works with the transform of an object that
        // belongs to the engine's scene.
        ToolBox::ResetForTests();
        PersonTest::TearDown();
    }

    // The labels of the pop-ups showing now.
    std::vector<TextRenderer*> PopUpLabels() const {
        // Spare copies wait under the same parent but switched off, so being active is what marks
        // a pop-up as showing.
        std::vector<TextRenderer*> labels;
        for (Transform* copy : pools->transform().Children())
            if (copy->gameObject().ActiveSelf())
                if (auto* text = copy->Find("text")->gameObject().GetComponent<TextRenderer>()) labels.push_back(text);
        return labels;
    }
    // Their texts.
    std::vector<std::string> PopUps() const {
        std::vector<std::string> texts;
        for (const TextRenderer* label : PopUpLabels()) texts.push_back(label->Text());
        return texts;
    }

    static bool Holds(const std::vector<Person*>& found, const Person* person) {
        return std::find(found.begin(), found.end(), person) != found.end();
    }

    void Poison(Person& person, float value) {
        auto poison = std::make_shared<VexCore::Status>(StatusType::curhp, VexCore::Operation::sum, value);
        poison->isDot = true;
        person.statusList.AddStatus(poison);
    }

    // Handed to the Pool and to GoFabric, which both stay in use after SetUp, so it is held for
    // the whole test.
    TemplateLibrary library;
    GameObject* pools = nullptr;
};

TEST_F(PersonInWorldTest, ADamageTickShowsItsTruncatedValueUnlessImmortal) {
    Person* person = MakeFighter("SoreData");
    Person* statue = MakeFighter("StatueData");
    statue->immortal = true;
    for (Person* p : {person, statue}) p->canCullingSetActive = false;  // no camera here: keep them running
    Step();
    Poison(*person, -8.5f);
    Poison(*statue, -3);
    Step();
    // -8.5 is cut toward zero and shows as -8, not -9. One text in all means that the immortal
    // statue's tick of -3 showed nothing.
    EXPECT_EQ(PopUps(), std::vector<std::string>{"-8"});
    for (const TextRenderer* label : PopUpLabels()) EXPECT_EQ(label->GetColor(), PopUpColors::Damage());
    Step(40);  // the pop-up goes back to its pool after half a second
    EXPECT_TRUE(PopUps().empty());
}

// A shot: an entity of its own that its creator fired.
class Shot : public Entity {
public:
    // A shot has no definition; the test fills its status list by hand.
    const IEntityData* EntityData() const override { return nullptr; }
};

TEST_F(PersonInWorldTest, ATicksColourSaysWhoDealtIt) {
    // Three different teams, so that each may hurt the others, and the damage values 3, 4, 5 and
    // 6, so that the text alone tells whose blow landed.
    Person* hero = Spawn(MakeData("HeroData", {{StatusType::hp, 50}, {StatusType::team, 1}, {StatusType::dmg, 3}}, {PersonType::hero}));
    Person* slime = Spawn(MakeData("SlimeData", {{StatusType::hp, 50}, {StatusType::team, 2}, {StatusType::dmg, 4}}), {3, 0, 0});
    Person* bee = Spawn(MakeData("BeeData", {{StatusType::hp, 50}, {StatusType::team, 3}, {StatusType::dmg, 5}}), {-3, 0, 0});
    Shot* arrow = GameObject::Create("arrow")->AddComponent<Shot>();
    Fill(arrow->statusList, {{StatusType::hp, 1}, {StatusType::team, 1}, {StatusType::dmg, 6}});
    arrow->statusList.ResetCurrentStats();
    // The link by which the arrow's damage is coloured as the hero's own.
    arrow->creator = hero;
    for (Person* p : {hero, slime, bee}) p->canCullingSetActive = false;  // no camera here: keep them running
    Step();

    const auto heal = [](Person& person) {
        auto tick = std::make_shared<VexCore::Status>(StatusType::curhp, VexCore::Operation::sum, 2);
        tick->isDot = true;
        person.statusList.AddStatus(tick);
    };
    const struct {
        const char* name;
        std::function<void()> deal;
        std::string text;
        Color color;
    } cases[] = {
        {"the hero strikes", [&] { slime->Hit(*hero); }, "-3", PopUpColors::DamageDealt()},
        {"the hero's shot", [&] { bee->Hit(*arrow); }, "-6", PopUpColors::DamageDealt()},
        {"the hero is struck", [&] { hero->Hit(*slime); }, "-4", PopUpColors::DamageTaken()},
        {"others fight", [&] { slime->Hit(*bee); }, "-5", PopUpColors::Damage()},
        {"a healing tick", [&] { heal(*bee); }, "2", PopUpColors::Gain()},
    };
    for (const auto& c : cases) {
        // 40 frames outlast the half second a pop-up lives, so the single label found afterwards
        // belongs to this case.
        Step(40);  // the last one has gone back to its pool
        c.deal();
        Step();
        const std::vector<TextRenderer*> shown = PopUpLabels();
        ASSERT_EQ(shown.size(), 1u) << c.name;
        EXPECT_EQ(shown[0]->Text(), c.text) << c.name;
        EXPECT_EQ(shown[0]->GetColor(), c.color) << c.name;
    }
}

TEST_F(PersonInWorldTest, APersonRefilesItselfInTheCullingHashAsItMoves) {
    Person* walker = MakeFighter("WalkerData");
    Person* fixed = MakeFighter("FixedData");
    for (Person* p : {walker, fixed}) p->canCullingSetActive = false;  // no camera here: keep them running
    fixed->canUpdateCulling = false;
    PersonCulling* culling = PersonCulling::Instance();
    Step();
    // With canUpdateCulling off it does not file itself as it moves, so it is entered by hand at
    // its starting place.
    culling->Insert(*fixed);
    // Moves the transforms directly, going around Person::SetPosition: whether the hash follows is
    // then up to each person's own update.
    for (Person* p : {walker, fixed}) p->transform().SetPosition({20, 0, 0});
    Step();
    EXPECT_TRUE(Holds(culling->GetPersonsInArea({20, 0}, 1), walker));
    EXPECT_FALSE(Holds(culling->GetPersonsInArea({20, 0}, 1), fixed));
    // The entry that was not refreshed still answers at the old place, although the object itself
    // stands at 20.
    EXPECT_TRUE(Holds(culling->GetPersonsInArea({0, 0}, 1), fixed));

    // Moving it on purpose re-files it even so.
    fixed->SetPosition({-20, 0, 0});
    // No Step in between: SetPosition updates the hash within the call.
    EXPECT_TRUE(Holds(culling->GetPersonsInArea({-20, 0}, 1), fixed));
}

}  // namespace
