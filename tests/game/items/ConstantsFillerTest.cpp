/*
 * Binds process-wide item and person handles to lists of named definitions and checks which
 * definition each handle ends up with. A handle takes the first definition, in list order, whose
 * name contains the handle's own name with the same case, so the order of every test list matters.
 * The fixture clears the handles around each test because a binding stays until something replaces
 * or clears it. The last test checks the handle table itself: unique names, unique fields and a
 * fixed order.
 */
#include "game/items/ConstantsFiller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/entities/PersonConst.h"
#include "game/entities/PersonData.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"

namespace {

// The result owns the definitions, while bound handles hold their plain addresses. Callers keep it
// in a local for as long as they compare or follow a handle.
std::vector<std::unique_ptr<ItemData>> Items(std::initializer_list<const char*> names) {
    std::vector<std::unique_ptr<ItemData>> items;
    for (const char* name : names) {
        items.push_back(std::make_unique<ItemData>());
        items.back()->name = name;
    }
    return items;
}

// Handles are process-wide: every test starts and ends with all of them unbound.
class ConstantsFillerTest : public testing::Test {
protected:
    ConstantsFillerTest() { ConstantsFiller::ClearConstants(); }
    ~ConstantsFillerTest() override { ConstantsFiller::ClearConstants(); }
};

TEST_F(ConstantsFillerTest, EachHandleTakesTheFirstDefinitionContainingItsName) {
    // GreenGelData also contains GelData but stands later, at index 3, so the GelData handle stays
    // with index 0.
    const auto items = Items({"GelData", "AlienStoneData", "StoneData", "GreenGelData", "StartToolData"});
    ConstantsFiller::CreateItemsConstants(items);
    EXPECT_EQ(ItemConst::StoneData, items[1].get());  // inside the longer name, loaded first
    EXPECT_EQ(ItemConst::AlienStoneData, items[1].get());
    EXPECT_EQ(ItemConst::GelData, items[0].get());
    EXPECT_EQ(ItemConst::GreenGelData, items[3].get());
    EXPECT_EQ(ItemConst::StartToolData, items[4].get());
    // Case matters, and a handle without a match stays null.
    EXPECT_EQ(ItemConst::GemstoneData, nullptr);
    EXPECT_EQ(ItemConst::WebData, nullptr);
}

// RedWebData is listed first and contains WebData, so the exact match at index 1 is passed over.
TEST_F(ConstantsFillerTest, LoadingOrderDecidesTheSubstringTrap) {
    const auto items = Items({"RedWebData", "WebData"});
    ConstantsFiller::CreateItemsConstants(items);
    EXPECT_EQ(ItemConst::WebData, items[0].get());
    EXPECT_EQ(ItemConst::RedWebData, items[0].get());

    // The null expected below also relies on the first list having no name that contains
    // StoneData, since a later call without a match does not reset a handle.
    const auto lower = Items({"stonedata", "Stonedata"});
    ConstantsFiller::CreateItemsConstants(lower);
    EXPECT_EQ(ItemConst::StoneData, nullptr);
}

// Binding a second list is no reset. Whoever drops a catalogue has to clear the handles first, or
// those without a new match keep pointing into the old one.
TEST_F(ConstantsFillerTest, AHandleWithoutAMatchKeepsItsEarlierBinding) {
    const auto first = Items({"GemstoneData"});
    ConstantsFiller::CreateItemsConstants(first);
    const auto second = Items({"WoodData"});
    ConstantsFiller::CreateItemsConstants(second);
    EXPECT_EQ(ItemConst::GemstoneData, first[0].get());
    EXPECT_EQ(ItemConst::WoodData, second[0].get());
}

TEST_F(ConstantsFillerTest, ItemBindingIsLoggedAndPersonsBindTheSameWay) {
    // Emptied first so that front() below is the entry written by this binding call.
    Log::ClearHistory();
    // Even an empty catalogue leaves the log entry.
    const auto none = Items({});
    ConstantsFiller::CreateItemsConstants(none);
    ASSERT_FALSE(Log::History().empty());
    EXPECT_EQ(Log::History().front().text, "CreateItemsConstants");

    std::vector<std::unique_ptr<PersonData>> persons;
    for (const char* name : {"HamsterHeroData", "HeroData", "SwampStoneData"}) {
        persons.push_back(std::make_unique<PersonData>());
        persons.back()->name = name;
    }
    // Emptied again, so a history still empty after the call proves that binding persons logs
    // nothing.
    Log::ClearHistory();
    ConstantsFiller::CreatePersonsConstants(persons);
    EXPECT_TRUE(Log::History().empty());
    EXPECT_EQ(PersonConst::HeroData, persons[0].get());
    EXPECT_EQ(PersonConst::HamsterHeroData, persons[0].get());
    EXPECT_EQ(PersonConst::SwampStoneData, persons[2].get());
    EXPECT_EQ(PersonConst::StoneData, persons[2].get());
    EXPECT_EQ(PersonConst::TreeData, nullptr);
}

// The handle table is transcribed by hand: names must be unique, each entry must point at the
// field of its own name, and the order is the binding order.
TEST_F(ConstantsFillerTest, HandleTableMatchesTheFields) {
    const auto handles = ItemConst::Handles();
    std::set<std::string_view> names;
    std::set<const ItemData**> fields;
    for (const ItemConstHandle& handle : handles) {
        // insert() reports false in second when the value was already there, which exposes a
        // repeated name here and a repeated field address on the next check.
        EXPECT_TRUE(names.insert(handle.name).second) << "twice: " << handle.name;
        EXPECT_TRUE(fields.insert(handle.handle).second) << "shared field: " << handle.name;
    }

    // Binding a catalogue of exactly the handle names reaches every field through its own name.
    std::vector<std::unique_ptr<ItemData>> items;
    for (const ItemConstHandle& handle : handles) {
        items.push_back(std::make_unique<ItemData>());
        items.back()->name = std::string(handle.name);
    }
    ConstantsFiller::CreateItemsConstants(items);
    EXPECT_EQ(ItemConst::GemstoneData->name, "GemstoneData");
    EXPECT_EQ(ItemConst::StartToolData->name, "StartToolData");
    EXPECT_EQ(ItemConst::_5IceSlimePusher->name, "_5IceSlimePusher");
    EXPECT_EQ(ItemConst::FIreBulletData->name, "FIreBulletData");
    EXPECT_EQ(ItemConst::StumpBowPrefab->name, "StumpBowPrefab");
    EXPECT_EQ(ItemConst::IceFIshData->name, "IceFIshData");
    for (const ItemConstHandle& handle : handles) {
        ASSERT_NE(*handle.handle, nullptr) << handle.name;
        // Containment is tested instead of equality because a handle may rightly be bound to an
        // earlier, longer name.
        EXPECT_NE((*handle.handle)->name.find(handle.name), std::string::npos) << handle.name;
    }

    // Known places in the declaration order.
    auto position = [&](std::string_view name) {
        // A name that is not in the table gives handles.size() as its position.
        return std::find_if(handles.begin(), handles.end(), [&](const ItemConstHandle& h) { return h.name == name; }) -
               handles.begin();
    };
    EXPECT_EQ(handles.front().name, "SlimeBootsData");
    // The armour sets fill indexes 0 to 71, so an entry added or dropped among them shifts this
    // line and the next.
    EXPECT_EQ(handles[71].name, "AlienHelmetData");  // the last of the 24 armour sets
    EXPECT_EQ(handles[72].name, "EpicBossHedgehogLauncherData");
    EXPECT_EQ(position("StumpBowPrefab"), position("ApohBowData") + 1);
    EXPECT_EQ(position("RuneBowData"), position("StumpBowPrefab") + 1);
    EXPECT_EQ(position("_5IceSlimePusher"), position("MeteorPeaceData") + 1);
    EXPECT_EQ(position("StartToolData"), position("SwampSwordData") + 1);
    EXPECT_EQ(handles.back().name, "MeteorToolData");
    // As this is also the last entry, the table holds 354 handles.
    EXPECT_EQ(position("MeteorToolData"), 353);
}

}  // namespace
