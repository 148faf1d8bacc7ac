/*
 * Checks what an item definition derives from its plain fields: the label, the parts of its id,
 * the main kind, whether it can be equipped, its sort index, and the names of the kinds.
 * Definition builds each one, and value tables drive the label and kind rules, whose edge cases
 * matter most. Nothing is shared between the tests, so their order is free.
 */
#include "game/items/ItemData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/items/ItemType.h"

namespace {

// The id defaults to 0 for tests that do not read it. The caller owns the definition and has to
// keep it as long as anything points at it.
std::unique_ptr<ItemData> Definition(std::string name, std::vector<ItemType> type, int uid = 0) {
    auto data = std::make_unique<ItemData>();
    data->name = std::move(name);
    data->type = std::move(type);
    data->uid = uid;
    return data;
}

// An empty labelEn stands for a definition without an authored label, which makes GetLabel fall
// back to the name.
struct LabelCase {
    std::string name;
    std::string labelEn;
    std::string expected;
};

class ItemLabelTest : public testing::TestWithParam<LabelCase> {};

TEST_P(ItemLabelTest, AuthoredLabelOrNameWithoutData) {
    auto data = Definition(GetParam().name, {ItemType::material});
    data->labelEn = GetParam().labelEn;
    EXPECT_EQ(data->GetLabel(), GetParam().expected);
}

// The fallback removes "data", then raises the first letter and lowers the rest, so SlimeBootsData
// becomes SlimeBoots and then Slimeboots. An authored label is returned as written, keeping the
// capital in Sticky Gel. In "dadatata" the match starts at the third letter, and "da" plus "ta"
// closes up to a new "data" that stays.
INSTANTIATE_TEST_SUITE_P(Labels, ItemLabelTest,
                         testing::Values(LabelCase{"SlimeBootsData", "", "Slimeboots"},
                                         LabelCase{"IronFrogSkinData", "", "Ironfrogskin"},
                                         LabelCase{"GelData", "Sticky Gel", "Sticky Gel"},
                                         // Every occurrence goes, in any letter case.
                                         LabelCase{"DataStoneDATA", "", "Stone"},
                                         // One pass: the removal closing up a new "data" keeps it.
                                         LabelCase{"dadatata", "", "Data"},
                                         LabelCase{"ArrowBullet", "", "Arrowbullet"}));

TEST(ItemDataTest, LabelWithNothingLeftHasNoFirstLetter) {
    // Each name is empty once "data" is taken out, and the last one is empty from the start, so
    // there is no letter to raise and GetLabel throws.
    for (const char* name : {"Data", "dAtAdata", ""}) {
        const auto data = Definition(name, {ItemType::material});
        try {
            (void)data->GetLabel();
            // Records the failure without leaving the test, so the remaining names are still
            // tried; FAIL would return here.
            ADD_FAILURE() << "no error for \"" << name << "\"";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "There is no first letter") << name;
        }
    }
}

TEST(ItemDataTest, ZoneAndKindComeFromTheId) {
    const auto data = Definition("SpiderToolData", {ItemType::weapon, ItemType::tool}, 2004017);
    // The id is read by its decimal groups: in 2004017 the millions give zone 2 and the thousands
    // give kind 4.
    EXPECT_EQ(data->GetZoneFromId(), 2);
    EXPECT_EQ(data->GetTypeFromId(), 4);
    EXPECT_EQ(data->GetIdInteger(), 2004017);
    // The string form of the id is the name and not the digits of the uid.
    EXPECT_EQ(data->GetIdString(), "SpiderToolData");
}

// The two expectations are independent: an item may have a main type and still not be equippable.
struct KindCase {
    const char* what;
    std::vector<ItemType> type;
    ItemType mainType;
    bool canEquip;
};

class ItemKindTest : public testing::TestWithParam<KindCase> {};

TEST_P(ItemKindTest, MainTypeAndEquip) {
    const auto data = Definition("X", GetParam().type);
    EXPECT_EQ(data->GetMainType(), GetParam().mainType) << GetParam().what;
    EXPECT_EQ(data->CanEquip(), GetParam().canEquip) << GetParam().what;
}

// The main type goes by a fixed priority, helmet, boots, chest, and not by the order in the list.
// Anything else falls back to weapon, even a material or an empty list, so a main type of weapon
// does not prove that the item is one. Equipping depends on the list holding armor, weapon or
// skin, which is why boots with helmet but without armor cannot be worn.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemKindTest,
    testing::Values(KindCase{"helmet before boots", {ItemType::boots, ItemType::helmet}, ItemType::helmet, false},
                    KindCase{"boots before chest", {ItemType::armor, ItemType::chest, ItemType::boots}, ItemType::boots, true},
                    KindCase{"chest", {ItemType::armor, ItemType::chest}, ItemType::chest, true},
                    KindCase{"helmet piece", {ItemType::armor, ItemType::helmet}, ItemType::helmet, true},
                    KindCase{"bow", {ItemType::weapon, ItemType::bow}, ItemType::weapon, true},
                    KindCase{"material", {ItemType::material}, ItemType::weapon, false},
                    KindCase{"bullet", {ItemType::bullet}, ItemType::weapon, false},
                    KindCase{"skin item", {ItemType::skin}, ItemType::weapon, true},
                    KindCase{"no kind", {}, ItemType::weapon, false}));

TEST(ItemDataTest, TypesAreNamedInOrderAndSummedForSorting) {
    const auto bow = Definition("SlimeBowData", {ItemType::weapon, ItemType::bow});
    EXPECT_EQ(bow->GetTypes(), (std::vector<std::string>{"weapon", "bow"}));
    // The bow's two kinds together give 15000; with no kinds the sum is 0.
    EXPECT_EQ(bow->ItemTypeSortIndex(), 15000);
    EXPECT_EQ(Definition("X", {})->ItemTypeSortIndex(), 0);
}

TEST(ItemDataTest, ItemsAreNotSupported) {
    const auto data = Definition("GelData", {ItemType::material});
    try {
        (void)data->GetItems();
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        // Other standard exceptions derive from std::logic_error, so the message is compared to
        // pin down this one.
        EXPECT_STREQ(e.what(), "not implemented");
    }
}

TEST(ItemDataTest, IconAndRecipeAreTheFields) {
    auto data = Definition("GelData", {ItemType::material});
    // Without an icon the sprite is null, which callers have to expect.
    EXPECT_EQ(data->GetSprite(), nullptr);
    auto wood = Definition("WoodData", {ItemType::material});
    data->recipes = {ItemCount(wood.get(), 3)};
    ASSERT_EQ(data->GetRecipe().size(), 1u);
    // The recipe row refers to the wood definition by address and does not copy it.
    EXPECT_EQ(data->GetRecipe()[0].itemData, wood.get());
    EXPECT_EQ(data->GetRecipe()[0].count, 3);
}

TEST(ItemTypeTest, NamesRoundTripAndUnknownValuesReadAsNumbers) {
    for (ItemType type : {ItemType::material, ItemType::helmet, ItemType::weapon, ItemType::armor, ItemType::bullet}) {
        const std::optional<ItemType> back = ItemTypeFromName(ItemTypeName(type));
        // Stops before the empty optional would be dereferenced below.
        ASSERT_TRUE(back.has_value()) << ItemTypeName(type);
        EXPECT_EQ(*back, type);
    }
    EXPECT_EQ(ItemTypeName(ItemType::armor), "armor");
    // A value without a name is written as its number instead of failing.
    EXPECT_EQ(ItemTypeName(static_cast<ItemType>(4321)), "4321");
    // The lookup is exact about letter case, unlike the removal of "data" from labels.
    EXPECT_FALSE(ItemTypeFromName("Weapon").has_value());
    EXPECT_FALSE(ItemTypeFromName("").has_value());
}

}  // namespace
