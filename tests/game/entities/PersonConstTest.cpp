/*
 * Checks the table that PersonConst::Handles returns: each name and each slot address occurs once,
 * and the first, the last and the HeroData entry point at the static member of the same name.
 */
#include "game/entities/PersonConst.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace {

TEST(PersonConstTest, EveryHandleIsListedOnceUnderItsOwnName) {
    const auto handles = PersonConst::Handles();
    std::set<std::string_view> names;
    std::set<const PersonData**> slots;
    for (const PersonConstHandle& h : handles) {
        EXPECT_TRUE(names.insert(h.name).second) << h.name;
        EXPECT_TRUE(slots.insert(h.handle).second) << h.name;
    }
    // Declaration order, first and last, and the one the game reads most.
    ASSERT_FALSE(handles.empty());
    EXPECT_EQ(handles.front().name, "BassFishingData");
    EXPECT_EQ(handles.front().handle, &PersonConst::BassFishingData);
    EXPECT_EQ(handles.back().name, "BossRoachData");
    EXPECT_EQ(handles.back().handle, &PersonConst::BossRoachData);
    // A flag, not an expectation inside the loop, so that a table with no HeroData entry fails as
    // well.
    bool heroFound = false;
    for (const PersonConstHandle& h : handles)
        if (h.name == "HeroData") heroFound = h.handle == &PersonConst::HeroData;
    EXPECT_TRUE(heroFound);
}

}  // namespace
