/*
 * Checks what is derived from a person's definition: damage per second, the zone and type digits
 * of its uid, the names of its types, and the Killer record taken from it. Most inputs are set
 * straight on a PersonData, with no scene or frames. Stats go in as sum modifiers on its
 * statusList, the same way the getters read them back.
 */
#include "game/entities/IEntityData.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "game/entities/Killer.h"
#include "game/entities/PersonData.h"
#include "game/entities/PersonType.h"

using VexCore::StatusType;

namespace {

void Add(PersonData& data, StatusType type, float value) {
    data.statusList.AddStatus(std::make_shared<VexCore::Status>(type, VexCore::Operation::sum, value));
}

struct DpsCase {
    const char* name;
    float dmg;
    float crit;
    float attacksPerSecond;
    float recharge;
    float dps;
    friend void PrintTo(const DpsCase& c, std::ostream* os) { *os << c.name; }
};

class DpsTest : public ::testing::TestWithParam<DpsCase> {};

TEST_P(DpsTest, DamageOverTheTimeOfOneAttackToOneDecimal) {
    const DpsCase& c = GetParam();
    PersonData data;
    Add(data, StatusType::dmg, c.dmg);
    Add(data, StatusType::crit, c.crit);
    Add(data, StatusType::atk_spd, c.attacksPerSecond);
    Add(data, StatusType::recharge, c.recharge);
    EXPECT_FLOAT_EQ(data.CalcDps(), c.dps);
}

// A result halfway between two tenths goes to the even one: 0.25 becomes 0.2 and 0.75 becomes 0.8.
// With a critical chance of 100 the 3 damage counts as 6, over 2 s. Zero attacks per second must
// give 0 and not a division by zero.
INSTANTIATE_TEST_SUITE_P(Cases, DpsTest,
                         ::testing::Values(DpsCase{"WithRecharge", 6, 0, 2, 0.25f, 8},
                                           DpsCase{"TieGoesDownToEven", 1, 0, 0.25f, 0, 0.2f},
                                           DpsCase{"TieGoesUpToEven", 3, 0, 0.25f, 0, 0.8f},
                                           DpsCase{"SureCriticalDoubles", 3, 100, 1, 1, 3},
                                           DpsCase{"NoAttacksNoDamage", 5, 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// In 2004001 the millions give zone 2 and the thousands give type 4.
TEST(PersonDataTest, IdDigitsAndTypes) {
    PersonData data;
    data.uid = 2004001;
    data.type = {PersonType::epicboss, PersonType::monster};
    Add(data, StatusType::team, 2);
    EXPECT_EQ(data.GetZoneFromId(), 2);
    EXPECT_EQ(data.GetTypeFromId(), 4);
    EXPECT_EQ(data.GetTeam(), 2);
    EXPECT_EQ(data.GetTypes(), (std::vector<std::string>{"epicboss", "monster"}));
    EXPECT_EQ(data.GetPersonTypes(), data.type);
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message and throws again, so that EXPECT_THROW can
                // still check the type.
                data.GetRecipe();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "not implemented");
                throw;
            }
        },
        std::logic_error);
}

TEST(PersonTypeTest, NamesReadBackAndUnknownsAreNumbers) {
    for (int value = 0; value <= 12; ++value) {
        const auto type = static_cast<PersonType>(value);
        EXPECT_EQ(PersonTypeFromName(PersonTypeName(type)), type) << value;
    }
    EXPECT_EQ(PersonTypeName(PersonType::dig), "dig");
    // A value without a name is written as its number.
    EXPECT_EQ(PersonTypeName(static_cast<PersonType>(40)), "40");
    EXPECT_EQ(PersonTypeFromName("Hero"), std::nullopt);
}

TEST(KillerTest, TakesNameMainTypeAndZoneOfADefinition) {
    Killer killer;
    EXPECT_EQ(killer.Name(), "unknown");
    EXPECT_EQ(killer.Type(), "unknown");
    EXPECT_EQ(killer.ZoneId(), -1);

    // A null definition leaves the record as it was.
    killer.Update(nullptr);
    EXPECT_EQ(killer.Name(), "unknown");

    PersonData data;
    data.name = "MinibossFrogData";
    data.uid = 2003002;
    data.type = {PersonType::monster, PersonType::miniboss};
    EXPECT_EQ(&killer.Update(&data), &killer);
    EXPECT_EQ(killer.Name(), "MinibossFrogData");
    // The main type wins over the order of the list, where monster comes first.
    EXPECT_EQ(killer.Type(), "miniboss");
    EXPECT_EQ(killer.ZoneId(), 2);
}

}  // namespace
