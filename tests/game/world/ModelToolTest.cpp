/*
 * Checks which unit model a person definition leads to: the hero has one model that is kept and
 * shared, while other definitions get a new one at each request. The fixture supplies awake
 * services and a small catalogue, and the last test runs a bare ModelTool without them. Contents
 * are compared by value through Entries, identity by comparing the shared pointers.
 */
#include "game/world/ModelTool.h"

#include <gtest/gtest.h>

#include "game/entities/PersonConst.h"
#include "game/items/Item.h"
#include "tests/game/world/WorldServicesFixture.h"

namespace {

class ModelToolTest : public WorldServicesFixture {};

// The definitions of the items of a model, in inventory order, with their stacks and flags.
struct Entry {
    const ItemData* data;
    int stack;
    bool equipped;
    bool operator==(const Entry&) const = default;
};
// Flattens a model to plain values, so two models with separate item objects can still compare
// equal. The definition is compared by address, which means the same catalogue entry and not just
// a like-named one.
std::vector<Entry> Entries(const UnitModel& model) {
    std::vector<Entry> entries;
    for (const auto& item : model.inventory->items) entries.push_back({item->Data(), item->stack, item->Equipped()});
    return entries;
}

TEST_F(ModelToolTest, WakingBuildsTheHeroModelFromTheHerosDefinitionOnce) {
    const std::shared_ptr<UnitModel> hero = models->HeroModel();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Entries(*hero), (std::vector<Entry>{{ItemNamed("SlimeBowData"), 1, true}, {ItemNamed("GelData"), 3, false}}));
    // Copies: the definition's own items are untouched by what the hero does with its own.
    EXPECT_NE(hero->inventory->items[1], PersonConst::HeroData->items[1]);
    // Written through the hero's copy: if the definition shared the item, its stack would read 99
    // below instead of 3.
    hero->inventory->items[1]->stack = 99;
    EXPECT_EQ(PersonConst::HeroData->items[1]->stack, 3);

    // Serves as a mark: a model rebuilt by the second Load would have lost the 4 kills.
    hero->AliveKills = 4;
    models->Load();
    EXPECT_EQ(models->HeroModel(), hero);
    EXPECT_EQ(hero->AliveKills, 4);
}

TEST_F(ModelToolTest, TheHeroSharesOneModelAndEveryoneElseGetsAFreshOne) {
    const PersonData* heroData = PersonNamed("HeroData");
    EXPECT_EQ(models->GetModel(heroData), models->HeroModel());
    EXPECT_EQ(models->GetModel(heroData), models->GetModel(heroData));

    const PersonData* slime = PersonNamed("SlimeData");
    const std::shared_ptr<UnitModel> first = models->GetModel(slime);
    const std::shared_ptr<UnitModel> second = models->GetModel(slime);
    EXPECT_NE(first, second);
    EXPECT_NE(first->inventory, second->inventory);
    EXPECT_EQ(Entries(*first), (std::vector<Entry>{{ItemNamed("GelData"), 2, false}}));
    EXPECT_EQ(Entries(*second), Entries(*first));
    // Separate inventories are not enough, as two lists could still point at the same item.
    EXPECT_NE(first->inventory->items[0], second->inventory->items[0]);
    EXPECT_EQ(first->AliveTime, 0);
    EXPECT_FALSE(first->ReviveHero);

    // A null definition is accepted and gives a model with an empty inventory.
    EXPECT_TRUE(models->BuildUnit(nullptr)->inventory->items.empty());
}

TEST(ModelToolAloneTest, WithoutAHeroDefinitionTheFirstHeroMetMakesTheModel) {
    ModelTool models;
    models.Awake();
    EXPECT_EQ(models.HeroModel(), nullptr);
    PersonData hero;
    hero.type = {PersonType::hero};
    const std::shared_ptr<UnitModel> model = models.GetModel(&hero);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(models.HeroModel(), model);
    EXPECT_EQ(models.GetModel(&hero), model);
}

}  // namespace
