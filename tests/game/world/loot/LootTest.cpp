/*
 * Drops items as loot in a pooled test world and checks the life of a pile: the hop out of its
 * source, the claim, the flight to the looter and the return to the pool. Tests get items from the
 * factory that the base fixture sets up, place loot with Landed, then either call Claim or move an
 * actor onto the pile and advance frames with Step. Results are read from the loot's active state,
 * its looter, the inventories and the floating texts. The generator tests at the end check which
 * piles a drop list yields. Loot still lying from an earlier round has to be released before piles
 * are counted again.
 */
#include "game/world/Loot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextRenderer.h"
#include "game/entities/Person.h"
#include "game/items/Item.h"
#include "game/world/LootGenerator.h"
#include "game/world/PopUpColors.h"
#include "tests/game/world/loot/PooledWorldFixture.h"

namespace {

using VexCore::Person;

// Items are made through the base fixture's factory, so a test works on the same definitions that
// ItemNamed returns and can compare them by address.
class LootTest : public PooledWorldFixture {
protected:
    std::shared_ptr<Item> Make(const char* name, int stack) { return fabric->CreateItem(name, stack, -1, false); }

    // A loot that has landed at `at`, waiting to be claimed.
    Loot* Landed(const char* name, int stack, Vector3 at) {
        // The source merely marks the spot. It is kept until the hop is over and then destroyed,
        // so that no spare object stays in the scene.
        GameObject* source = GameObject::Create("source");
        source->transform().SetPosition(at);
        Loot* loot = fabric->createLoot(Make(name, stack), source->transform());
        // At 60 frames a second 50 frames last about 0.83 s, which leaves a small margin after
        // landing. Actors made before this call live through these frames too, so keep them out of
        // the loot's reach.
        Step(50);  // the hop takes 0.75 s
        GameObject::Destroy(source);
        return loot;
    }

    // Fills the inventory to its capacity with helmets, which do not stack.
    void FillUp(Person& person) {
        while (!person.inventory->IsFull()) person.inventory->addItem(Make("SlimeHelmetData", 1));
    }

    // Counts whole, exact matches. Duplicates are kept, which is what lets the tests tell one
    // message from two.
    int Count(const std::vector<std::string>& texts, const std::string& text) {
        return static_cast<int>(std::count(texts.begin(), texts.end(), text));
    }
};

// A material is cut into full piles of five plus a remainder, so 12 gives 5, 5 and 2, while 10
// gives 5 and 5 with no empty pile after them. The helmet is no material and keeps its stack of 7
// in one pile.
TEST_F(LootTest, DropsSplitMaterialsIntoPilesOfFiveAndOtherItemsWhole) {
    const struct {
        const char* name;
        int stack;
        std::vector<int> piles;
    } cases[] = {{"GelData", 12, {5, 5, 2}}, {"GelData", 10, {5, 5}}, {"WoodData", 3, {3}}, {"SlimeHelmetData", 7, {7}}};
    for (const auto& c : cases) {
        // Piles of the previous case would otherwise be counted with those of this one.
        for (Loot* loot : InUse<Loot>()) loot->Release();
        std::shared_ptr<Item> item = Make(c.name, c.stack);
        GameObject* source = GameObject::Create("source");
        source->transform().SetPosition({4, 2, 0});
        LootGenerator::DropItems({item}, source->transform());
        std::vector<int> piles;
        for (Loot* loot : InUse<Loot>()) {
            piles.push_back(loot->Item()->stack);
            EXPECT_EQ(loot->Item()->Data(), item->Data());
            // Read before any frame has run, so the hop has not yet carried the pile away from the
            // source.
            EXPECT_NEAR(loot->transform().Position().x, 4, 1e-4f);
            // Not the material itself: each pile is a new item of its kind.
            EXPECT_EQ(loot->Item() == item, std::string(c.name) == "SlimeHelmetData");
        }
        // The scene search is not relied on for order, so the piles are compared from largest to
        // smallest.
        std::sort(piles.begin(), piles.end(), std::greater<>());
        EXPECT_EQ(piles, c.piles) << c.name << " " << c.stack;
    }
}

// The collider is off during the hop, and a direct Claim in that time is ignored as well. The hero
// stands far away at (20, 20), so once the collider is on nobody touches the pile by chance. The
// pile must come down within one unit of the source on both axes.
TEST_F(LootTest, HopsOutAndCannotBeClaimedInTheAir) {
    Person* hero = Actor("Hero", 1, {20, 20, 0});
    GameObject* source = GameObject::Create("source");
    Loot* loot = fabric->createLoot(Make("GelData", 2), source->transform());
    Collider2D* collider = loot->gameObject().GetComponent<Collider2D>();
    EXPECT_FALSE(collider->Enabled());
    loot->Claim(*hero);
    EXPECT_FALSE(loot->CurrentLooter().IsValid());
    Step(50);
    EXPECT_TRUE(collider->Enabled());
    const Vector3 at = loot->transform().Position();
    EXPECT_LE(std::fabs(at.x), 1.f);
    EXPECT_LE(std::fabs(at.y), 1.f);
}

// No Claim is called here: the overlap of the hero with the landed pile has to start the pickup by
// itself. The hero waits at x = 8 during the hop and is moved onto the real landing point, which
// can differ from the source's position.
TEST_F(LootTest, WalkingOverItSendsItIntoTheInventory) {
    Person* hero = Actor("Hero", 1, {8, 0, 0});
    Loot* loot = Landed("GelData", 4, {0, 0, 0});
    hero->SetPosition(loot->transform().Position());
    Step(10);
    EXPECT_FALSE(loot->gameObject().ActiveSelf());
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 4);
    // What was gained, by name, in the gain colour.
    EXPECT_EQ(Count(ShownTexts(), "+4 Gel"), 1);
    // The colour is tested inside a condition that a missing text would skip, so the count above
    // is what proves the text is there.
    for (TextRenderer* text : GetScene().FindObjectsOfType<TextRenderer>())
        if (text->Text() == "+4 Gel") {
            EXPECT_EQ(text->GetColor(), PopUpColors::Gain());
        }
}

TEST_F(LootTest, FliesToItsLooterAtItsSpeed) {
    Person* hero = Actor("Hero", 1, {5, 0, 0});
    Loot* loot = Landed("GelData", 1, {0, 0, 0});
    // Measured from where the pile landed, since the hop shifts it away from the origin and the
    // distance is not exactly 5.
    const float start = Vector3::Distance(loot->transform().Position(), hero->transform().Position());
    loot->Claim(*hero);
    Step(6);  // 0.1 s at 10 units per second
    EXPECT_NEAR(Vector3::Distance(loot->transform().Position(), hero->transform().Position()), start - 1, 0.05f);
    // One more second covers up to 10 units, more than the distance left.
    Step(60);
    EXPECT_FALSE(loot->gameObject().ActiveSelf());
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 1);
}

// A refused claim leaves the loot without a looter and on the ground. The second Claim comes while
// the first message is still on screen and must not add another one.
TEST_F(LootTest, FullInventoryShowsItsMessageOnceAndTheLootStays) {
    Person* hero = Actor("Hero", 1, {5, 0, 0});
    FillUp(*hero);
    Loot* loot = Landed("GelData", 2, {0, 0, 0});
    loot->Claim(*hero);
    loot->Claim(*hero);
    EXPECT_FALSE(loot->CurrentLooter().IsValid());
    EXPECT_EQ(Count(ShownTexts(), "Inventory Is Full"), 1);
    Step(60);
    EXPECT_TRUE(loot->gameObject().ActiveSelf());
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 0);
    // Once the message has ended, a new claim shows it again.
    Step(150);
    EXPECT_EQ(Count(ShownTexts(), "Inventory Is Full"), 0);
    loot->Claim(*hero);
    EXPECT_EQ(Count(ShownTexts(), "Inventory Is Full"), 1);
}

// The gel goes in before the helmets and so has its place when the inventory becomes full. The
// pile of 2 then joins the 3 already held, giving 5, and no refusal is shown.
TEST_F(LootTest, FullInventoryStillTakesAStackableKindItHolds) {
    Person* hero = Actor("Hero", 1, {5, 0, 0});
    hero->inventory->addItem(Make("GelData", 3));
    FillUp(*hero);
    Loot* loot = Landed("GelData", 2, {0, 0, 0});
    loot->Claim(*hero);
    Step(60);
    EXPECT_FALSE(loot->gameObject().ActiveSelf());
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 5);
    EXPECT_EQ(Count(ShownTexts(), "Inventory Is Full"), 0);
}

// Room is checked at the claim and again on arrival. The claim succeeds while there is space, the
// helmets take that space during the flight, and the pile ends up active, with no looter and its
// gel undelivered.
TEST_F(LootTest, InventoryFilledOnTheWaySendsItBackToTheGround) {
    Person* hero = Actor("Hero", 1, {5, 0, 0});
    Loot* loot = Landed("GelData", 2, {0, 0, 0});
    loot->Claim(*hero);
    FillUp(*hero);
    Step(60);
    EXPECT_TRUE(loot->gameObject().ActiveSelf());
    EXPECT_FALSE(loot->CurrentLooter().IsValid());
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 0);
}

// The claim is made by the pet, but the looter recorded is its owner, so the pile flies to the
// hero at x = 6 although the pet stands nearer. The pet's own inventory stays without gel.
TEST_F(LootTest, APetSendsItToItsOwner) {
    Person* hero = Actor("Hero", 1, {6, 0, 0});
    Person* pet = Actor("Pet", 1, {-3, 0, 0});
    pet->SetOwner(hero);
    Loot* loot = Landed("GelData", 2, {0, 0, 0});
    loot->Claim(*pet);
    EXPECT_EQ(loot->CurrentLooter().person.Get(), hero);
    Step(60);
    EXPECT_EQ(hero->inventory->CountOf(ItemNamed("GelData")), 2);
    EXPECT_EQ(pet->inventory->CountOf(ItemNamed("GelData")), 0);
}

// A second claim does not replace a valid looter. Once the first claimant is destroyed the looter
// turns invalid and the pile can be claimed again.
TEST_F(LootTest, TheFirstClaimantKeepsItUntilItIsGone) {
    Person* first = Actor("First", 1, {6, 0, 0});
    Person* second = Actor("Second", 1, {-6, 0, 0});
    Loot* loot = Landed("GelData", 2, {0, 0, 0});
    loot->Claim(*first);
    loot->Claim(*second);
    EXPECT_EQ(loot->CurrentLooter().person.Get(), first);
    GameObject::Destroy(&first->gameObject());
    // Two frames let the destruction take effect, yet at 10 units a second they move the pile by
    // just a third of a unit, so it is still on its way.
    Step(2);
    EXPECT_FALSE(loot->CurrentLooter().IsValid());
    loot->Claim(*second);
    EXPECT_EQ(loot->CurrentLooter().person.Get(), second);
}

// Both actors have full inventories on purpose: if capacity were checked before the right to pick
// up, the message would appear. The pile lands before the actor is made, so no frame passes
// between setting its health to 0 and the claim.
TEST_F(LootTest, TheDeadAndThoseWhoMayNotPickUpNeverClaimAndAreNotTold) {
    enum class Why { dead, cannotPick };
    for (Why why : {Why::dead, Why::cannotPick}) {
        Loot* loot = Landed("GelData", 2, {0, 0, 0});
        Person* actor = Actor("Actor", 1, {5, 0, 0});
        FillUp(*actor);
        // Dead now, before its death sequence removes it at its next frame.
        if (why == Why::dead) actor->statusList.SetCurrentHp(0);
        else actor->canPickupLoot = false;
        loot->Claim(*actor);
        EXPECT_FALSE(loot->CurrentLooter().IsValid());
        EXPECT_FALSE(Loot::CheckPerson(actor, *loot->Item()));
        EXPECT_EQ(Count(ShownTexts(), "Inventory Is Full"), 0);
        loot->Release();
    }
}

TEST_F(LootTest, NobodyTakesItAndItReturnsToThePoolAfterTwoMinutes) {
    Loot* loot = Landed("GelData", 2, {0, 0, 0});  // 50 frames in
    // The age counts from the drop, hop included: 0.83 s from Landed plus 1190 frames of 0.1 s
    // make 119.83 s, just short of 120. Three more frames bring it to 120.13 s.
    Step(1190, 0.1f);
    EXPECT_TRUE(loot->gameObject().ActiveSelf());
    Step(3, 0.1f);
    EXPECT_FALSE(loot->gameObject().ActiveSelf());
    // A released loot lets go of its item and is parented to the pool's node again.
    EXPECT_EQ(loot->Item(), nullptr);
    EXPECT_EQ(loot->transform().Parent(), pool->Node());
}

TEST_F(LootTest, RandomGeneratorDropsExactlyOneOfItsEntries) {
    GameObject* object = GameObject::Create("generator");
    auto* generator = object->AddComponent<LootGenerator>();
    generator->type = LootLogicType::random;
    // The material counts stay at five or below, so a chosen entry gives one pile. An entry of 7
    // wood would give two and break the size check below.
    generator->dropList = {{ItemNamed("GelData"), 2}, {ItemNamed("WoodData"), 3}, {ItemNamed("SlimeHelmetData"), 1}};
    for (int round = 0; round < 6; ++round) {
        for (Loot* loot : InUse<Loot>()) loot->Release();
        generator->Execute();
        const std::vector<Loot*> loots = InUse<Loot>();
        ASSERT_EQ(loots.size(), 1u);
        const std::shared_ptr<Item> item = loots[0]->Item();
        // Item and count must match within the same entry; 3 gel would not pass, though both
        // values occur in the list.
        const bool listed = std::any_of(generator->dropList.begin(), generator->dropList.end(), [&](const ItemCount& e) {
            return e.itemData == item->Data() && e.count == item->stack;
        });
        EXPECT_TRUE(listed);
    }
    // With nothing to choose from, the random draw throws instead of dropping nothing.
    generator->dropList.clear();
    EXPECT_THROW(generator->Execute(), std::out_of_range);
}

// Seven wood split into 5 and 2, and the helmet entry, which leaves out its stack, counts as 1.
// The template names no lootType, which gives the logic that drops the whole list.
TEST_F(LootTest, AllGeneratorDropsEveryEntryInOrderFromItsTemplate) {
    templates.Add("test/Generator", nlohmann::json::parse(R"({"name": "Generator", "components": [{"type": "LootGenerator",
        "dropList": [{"itemData": "WoodData", "stack": 7}, {"itemData": "SlimeHelmetData"}]}]})"));
    GameObject* object = templates.Instantiate("test/Generator");
    auto* generator = object->GetComponent<LootGenerator>();
    EXPECT_EQ(generator->type, LootLogicType::all);
    generator->Execute();
    std::vector<int> piles;
    for (Loot* loot : InUse<Loot>()) piles.push_back(loot->Item()->stack);
    std::sort(piles.begin(), piles.end());
    EXPECT_EQ(piles, (std::vector<int>{1, 2, 5}));

    templates.Add("test/Random", nlohmann::json::parse(R"({"name": "Random", "components": [{"type": "LootGenerator",
        "lootType": "random", "dropList": [{"itemData": "WoodData", "stack": 7}]}]})"));
    EXPECT_EQ(templates.Instantiate("test/Random")->GetComponent<LootGenerator>()->type, LootLogicType::random);
    // An unknown item and an unknown logic are both accepted by Add, which takes any parsed tree
    // here, and are reported as TemplateError when the template is instantiated.
    templates.Add("test/Unknown", nlohmann::json::parse(R"({"name": "Unknown", "components": [{"type": "LootGenerator",
        "dropList": [{"itemData": "NoSuchData", "stack": 1}]}]})"));
    templates.Add("test/BadLogic", nlohmann::json::parse(R"({"name": "BadLogic", "components": [{"type": "LootGenerator",
        "lootType": "some"}]})"));
    EXPECT_THROW(templates.Instantiate("test/BadLogic"), TemplateError);
    EXPECT_THROW(templates.Instantiate("test/Unknown"), TemplateError);
}

}  // namespace
