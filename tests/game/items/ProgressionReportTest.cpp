/*
 * Checks the report that walks a guide of steps and says for each whether it is covered by an
 * owned item, can be made, lacks materials, lacks a source for them, or has no definition bound.
 * The fixture provides definitions, actors and the ordered steps; a test fills the inventory with
 * Give and then calls Report, which builds the result from the state at that moment. It therefore
 * has to be called again after each change. The order of the steps is the order of the tiers,
 * which decides what an owned item covers.
 */
#include "game/items/ProgressionReport.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/entities/PersonData.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"

namespace {

using Verdict = ProgressionReport::Verdict;

// A small guide: two bows and a pick of the first tier, a bow that needs needles (carried only
// by an actor kind the level does not place), a helmet of a material nobody carries, a step
// whose handle nothing binds, and a last bow.
class ProgressionReportTest : public testing::Test {
protected:
    ProgressionReportTest() {
        Material(gel, "GelData");
        Material(wood, "WoodData");
        Material(needle, "NeedleData");
        Material(gem, "GemData");
        Gear(bow, "SlimeBowData", {ItemType::weapon, ItemType::bow}, {{&gel, 3}, {&wood, 2}});
        Gear(pick, "SlimeToolData", {ItemType::weapon, ItemType::tool}, {{&gel, 2}});
        Gear(needleBow, "NeedleBowData", {ItemType::weapon, ItemType::bow}, {{&needle, 4}, {&wood, 1}});
        Gear(helmet, "GemHelmetData", {ItemType::armor, ItemType::helmet}, {{&gem, 1}});
        Gear(lastBow, "LastBowData", {ItemType::weapon, ItemType::bow}, {{&wood, 9}});
        // It has the bow and helmet kinds as well, so it would cover those steps if the report
        // went by kinds alone.
        Gear(startTool, "StartToolData", {ItemType::weapon, ItemType::tool, ItemType::bow, ItemType::armor, ItemType::helmet}, {});
        Actor(slime, "SlimeData", 1002003, {&gel});
        Actor(tree, "TreeData", 1005001, {&wood});
        Actor(hedgehog, "HedgehogData", 1002005, {&needle});
        // The hedgehog is a known actor but not a placed one, which separates "no actor of the
        // level carries" from "no actor carries".
        sources.actors = {&slime, &tree, &hedgehog};
        sources.placed = {&slime, &tree};
        ItemConst::StartToolData = &startTool;
    }
    // The global pointer must not outlast startTool, a member of this fixture; the destructor runs
    // even when an ASSERT ends the test early.
    ~ProgressionReportTest() override { ItemConst::StartToolData = nullptr; }

    static void Material(ItemData& data, const char* name) {
        data.name = name;
        data.type = {ItemType::material};
        data.canStack = true;
    }
    static void Gear(ItemData& data, const char* name, std::vector<ItemType> type, std::vector<ItemCount> recipe) {
        data.name = name;
        data.type = std::move(type);
        data.recipes = std::move(recipe);
    }
    static void Actor(PersonData& data, const char* name, int uid, std::vector<const ItemData*> carried) {
        data.name = name;
        data.uid = uid;
        // Each actor carries 2 pieces of every listed material; like other items, these point at
        // definitions that have to outlive them.
        for (const ItemData* item : carried) data.items.push_back(Item::Create(item, 2, -1, false));
    }

    void Give(const ItemData& data, int stack = 1) { inventory.addItem(Item::Create(&data, stack, -1, false)); }

    // Each call returns a new report, and pointers from FirstUncovered lead into that object, so
    // tests keep it in a local while they use them.
    ProgressionReport Report() const { return ProgressionReport::Build(inventory, sources, steps); }

    ItemData gel, wood, needle, gem, bow, pick, needleBow, helmet, lastBow, startTool;
    // A step stores the address of one of these handles and not the definition, so a handle can be
    // bound later without touching the steps, as the last test does.
    const ItemData* bowHandle = &bow;
    const ItemData* pickHandle = &pick;
    const ItemData* needleBowHandle = &needleBow;
    const ItemData* helmetHandle = &helmet;
    const ItemData* unboundHandle = nullptr;
    const ItemData* lastBowHandle = &lastBow;
    // The bow steps stand at 0, 2 and 5, with other kinds between them, so the tiers of one kind
    // are not neighbours.
    const std::array<ProgressionStep, 6> steps = {{
        {"SlimeBowData", &bowHandle},
        {"SlimeToolData", &pickHandle},
        {"NeedleBowData", &needleBowHandle},
        {"GemHelmetData", &helmetHandle},
        {"GoneData", &unboundHandle},
        {"LastBowData", &lastBowHandle},
    }};
    PersonData slime, tree, hedgehog;
    ProgressionReport::Sources sources;
    Inventory inventory;
};

TEST_F(ProgressionReportTest, SaysForEachStepWhatStandsInTheWay) {
    // The single gel is counted in full for both steps that need it, giving 1/3 and 1/2; no step
    // reserves material for itself.
    Give(gel, 1);
    const ProgressionReport report = Report();
    ASSERT_EQ(report.steps.size(), steps.size());
    // The needle line names the carriers that exist elsewhere, with the zone taken from the
    // hedgehog's id 1002005, while for the gem there is nobody to name. Sources come before the
    // list of missing amounts, and the text has no line break at its end.
    EXPECT_EQ(report.Text(),
              "progression: 0 of 6 steps covered\n"
              "SlimeBowData: missing GelData 1/3, WoodData 0/2\n"
              "SlimeToolData: missing GelData 1/2\n"
              "NeedleBowData: no actor of the level carries NeedleData; HedgehogData (zone 1) do; missing NeedleData 0/4, WoodData 0/1\n"
              "GemHelmetData: no actor carries GemData; missing GemData 0/1\n"
              "GoneData: no definition binds the handle\n"
              "LastBowData: missing WoodData 0/9");
    const ProgressionReport::Step& needles = report.steps[2];
    EXPECT_EQ(needles.verdict, Verdict::noSource);
    ASSERT_EQ(needles.unsourced.size(), 1u);  // the wood is carried by a placed tree
    EXPECT_EQ(needles.unsourced[0].material, &needle);
    EXPECT_EQ(needles.unsourced[0].carriers, std::vector<const PersonData*>{&hedgehog});
    EXPECT_EQ(report.steps[4].verdict, Verdict::unbound);
    EXPECT_EQ(report.FirstUncovered(), &report.steps[0]);
}

// Enough of every row makes a step; a material held in full is never reported as unsourced.
TEST_F(ProgressionReportTest, AStepWithEveryMaterialInHandCanBeMade) {
    // Three gel make the bow and also satisfy the pick's 2, although making both would take 5:
    // each step is judged by itself against the whole inventory.
    Give(gel, 3);
    Give(wood, 2);
    Give(gem, 1);
    const ProgressionReport report = Report();
    EXPECT_EQ(report.steps[0].verdict, Verdict::canMake);
    EXPECT_TRUE(report.steps[0].shortfalls.empty());
    EXPECT_EQ(report.steps[1].verdict, Verdict::canMake);
    // Nobody carries the gem, but the one needed is in hand, so the lack of a source no longer
    // matters.
    EXPECT_EQ(report.steps[3].verdict, Verdict::canMake);
    EXPECT_EQ(ProgressionReport::LineOf(report.steps[3]), "GemHelmetData: can be made");
    EXPECT_EQ(report.steps[2].verdict, Verdict::noSource);  // still short of needles, not of wood
    // The 2 wood exceed the 1 needed, which leaves the needles as the only shortfall.
    EXPECT_EQ(report.steps[2].shortfalls.size(), 1u);
}

// An owned item covers its own step and every earlier step of the same kinds; an earlier tier
// never covers a later step; materials and the starting tool cover nothing.
TEST_F(ProgressionReportTest, CoveringFollowsTheTiersOfTheGuide) {
    // The verdicts of the three bow steps: SlimeBowData, NeedleBowData, LastBowData.
    const auto verdicts = [](const ProgressionReport& r) {
        // Works on indexes 0, 2 and 5 of the guide, and copies the verdicts so that it can also
        // take a temporary report.
        return std::vector<Verdict>{r.steps[0].verdict, r.steps[2].verdict, r.steps[5].verdict};
    };
    const Verdict covered = Verdict::covered;
    {
        SCOPED_TRACE("the first bow");
        Give(bow);
        const ProgressionReport report = Report();
        // The first bow covers its own step only; the later bows keep the verdicts their materials
        // give them.
        EXPECT_EQ(verdicts(report), (std::vector<Verdict>{covered, Verdict::noSource, Verdict::missing}));
        // The next goal is the pick at index 1, the first step in guide order that is not covered,
        // even though a bow step follows it.
        EXPECT_EQ(report.FirstUncovered(), &report.steps[1]);
    }
    {
        SCOPED_TRACE("the last bow, a higher tier");
        // The inventory is shared by the blocks, so each one starts by emptying it.
        inventory.items.clear();
        Give(lastBow);
        const ProgressionReport report = Report();
        EXPECT_EQ(verdicts(report), (std::vector<Verdict>{covered, covered, covered}));
        EXPECT_EQ(report.steps[1].verdict, Verdict::missing);  // a bow covers no pick
        // Only the summary line is compared, since lines for the uncovered steps follow it.
        EXPECT_EQ(report.Text().substr(0, report.Text().find('\n')), "progression: 3 of 6 steps covered");
    }
    {
        SCOPED_TRACE("a bow outside the guide");
        inventory.items.clear();
        ItemData otherBow;
        Gear(otherBow, "OtherBowData", {ItemType::weapon, ItemType::bow}, {});
        Give(otherBow);
        // This bow has no step and so no tier of its own, and it counts for every bow step of the
        // guide.
        EXPECT_EQ(verdicts(Report()), (std::vector<Verdict>{covered, covered, covered}));
    }
    {
        SCOPED_TRACE("the starting tool and materials");
        inventory.items.clear();
        Give(startTool);
        // Exactly the 9 wood of the last bow, so that step can be made without being covered. The
        // first bow still lacks gel and the second needles.
        Give(wood, 9);
        const ProgressionReport report = Report();
        EXPECT_EQ(verdicts(report), (std::vector<Verdict>{Verdict::missing, Verdict::noSource, Verdict::canMake}));
        // The starting tool has the helmet kind and still does not cover the helmet step.
        EXPECT_EQ(report.steps[3].verdict, Verdict::noSource);
    }
}

// A material made by a recipe comes from that recipe, not from loot.
TEST_F(ProgressionReportTest, ACraftedMaterialIsNotUnsourced) {
    // The gem still has no carrier, but with a recipe of its own the step is merely missing it and
    // drops the remark about actors.
    gem.recipes = {{&gel, 5}};
    const ProgressionReport report = Report();
    EXPECT_EQ(report.steps[3].verdict, Verdict::missing);
    EXPECT_EQ(ProgressionReport::LineOf(report.steps[3]), "GemHelmetData: missing GemData 0/1");
}

TEST_F(ProgressionReportTest, EveryStepCoveredLeavesNothingToMake) {
    ItemData chest;
    Gear(chest, "ChestData", {ItemType::armor, ItemType::chest}, {});
    // Build reads the handle through the step, so this assignment is enough to bind the fifth
    // step.
    unboundHandle = &chest;  // the missing step is bound now
    // The last bow covers the three bow steps, and pick, helmet and chest cover one each: 3 + 1 +
    // 1 + 1 = 6.
    Give(lastBow);
    Give(pick);
    Give(helmet);
    Give(chest);
    const ProgressionReport report = Report();
    // Null means that no step is left, so callers have to check before using the result.
    EXPECT_EQ(report.FirstUncovered(), nullptr);
    // Covered steps get no line of their own, which leaves just the summary.
    EXPECT_EQ(report.Text(), "progression: 6 of 6 steps covered");
}

}  // namespace
