/*
 * Compares what a hero owns with the steps of the recipe guide and gives each step a verdict.
 * Build does the work on the inventory, sources and steps it is handed; ForScene calls it with
 * sources gathered from the catalogue and the active scene. FirstUncovered and Text then only read
 * the stored steps, and LineOf words one of them. The report borrows its definitions, actors and
 * step names through pointers and views, so those must outlive it.
 */
#include "game/items/ProgressionReport.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/core/Scene.h"
#include "game/entities/PersonData.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/world/FabricDataTool.h"
#include "game/world/SpawnArea.h"

namespace {
// Order and extra kinds do not matter: weapon, bow and special together satisfy weapon and bow.
bool HasAll(const std::vector<ItemType>& kinds, const std::vector<ItemType>& wanted) {
    return std::all_of(wanted.begin(), wanted.end(),
                       [&](ItemType t) { return std::find(kinds.begin(), kinds.end(), t) != kinds.end(); });
}

bool IsMaterial(const ItemData& data) {
    return std::find(data.type.begin(), data.type.end(), ItemType::material) != data.type.end();
}

// What an actor kind drops when it dies: the materials it carries.
bool Carries(const PersonData& actor, const ItemData* material) {
    // The material must not be null: an item without a definition would match it and then be
    // dereferenced. Build tests the recipe row before it asks.
    return std::any_of(actor.items.begin(), actor.items.end(), [&](const auto& item) {
        return item && item->Data() == material && IsMaterial(*item->Data());
    });
}

// The index of a definition among the steps, or the number of steps when it is not one.
std::size_t StepIndexOf(std::span<const ProgressionStep> steps, const ItemData* data) {
    for (std::size_t i = 0; i < steps.size(); ++i)
        if (*steps[i].handle == data) return i;
    // This is at least as large as any step index, so an owned item outside the guide passes the
    // tier test in Covered and counts for each step whose kinds it has.
    return steps.size();
}

bool Covered(std::span<const ProgressionStep> steps, std::size_t index, const ItemData& step,
             const std::vector<const ItemData*>& owned) {
    return std::any_of(owned.begin(), owned.end(), [&](const ItemData* item) {
        // For a bow step at index 3, an owned bow at index 7 covers it and one at index 1 does
        // not.
        return HasAll(item->type, step.type) && StepIndexOf(steps, item) >= index;
    });
}

std::string Names(const std::vector<const PersonData*>& actors) {
    std::vector<std::string> names;
    for (const PersonData* actor : actors) names.push_back(fmt::format("{} (zone {})", actor->name, actor->GetZoneFromId()));
    return fmt::format("{}", fmt::join(names, ", "));
}
}  // namespace

ProgressionReport ProgressionReport::Build(const Inventory& owned, const Sources& sources,
                                           std::span<const ProgressionStep> steps) {
    std::vector<const ItemData*> gear;
    for (const Inventory::ItemPtr& item : owned.items) {
        const ItemData* data = item ? item->Data() : nullptr;
        // The starting tool is left out so that merely having it does not cover the guide's tool
        // steps.
        if (data && !IsMaterial(*data) && data != ItemConst::StartToolData) gear.push_back(data);
    }
    const auto placedCarrier = [&](const ItemData* material) {
        return std::any_of(sources.placed.begin(), sources.placed.end(),
                           [&](const PersonData* actor) { return actor && Carries(*actor, material); });
    };

    ProgressionReport report;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        Step step;
        step.name = steps[i].name;
        step.item = *steps[i].handle;
        // An unbound step keeps the default verdict and is still listed, so the report's steps
        // stay in line with the guide's.
        if (!step.item) {
            report.steps.push_back(std::move(step));
            continue;
        }
        // Decided before the recipe is read, so a covered step carries no shortfalls even when its
        // materials are gone.
        if (Covered(steps, i, *step.item, gear)) {
            step.verdict = Verdict::covered;
            report.steps.push_back(std::move(step));
            continue;
        }
        for (const ItemCount& row : step.item->recipes) {
            // Counts the first entry of the kind only, in line with the inventory's rule that one
            // entry must cover a row.
            const int have = owned.CountOf(row.itemData);
            if (have >= row.count) continue;
            step.shortfalls.push_back({row.itemData, have, row.count});
            // A material that is crafted comes from its own recipe, which its own step reports.
            if (!row.itemData || !row.itemData->recipes.empty() || placedCarrier(row.itemData)) continue;
            Unsourced unsourced{row.itemData, {}};
            // Searches the whole catalogue rather than the placed actors, so the report can name
            // who carries the material elsewhere; the list stays empty when nobody does.
            for (const PersonData* actor : sources.actors)
                if (actor && Carries(*actor, row.itemData)) unsourced.carriers.push_back(actor);
            step.unsourced.push_back(std::move(unsourced));
        }
        // A missing source outranks a plain shortage. With gel at 1 of 3 and wood at 0 of 2, one
        // of them lacking a source makes the step noSource, while both stay in the shortfalls.
        step.verdict = !step.unsourced.empty()     ? Verdict::noSource
                       : !step.shortfalls.empty() ? Verdict::missing
                                                   : Verdict::canMake;
        report.steps.push_back(std::move(step));
    }
    return report;
}

// Without a catalogue or an active scene the matching list stays empty; with no placed actors, a
// short material that has no recipe is reported as having no source.
ProgressionReport::Sources ProgressionReport::SceneSources() {
    Sources sources;
    if (const FabricDataTool* catalogue = FabricDataTool::TryInstance())
        for (const auto& actor : catalogue->persons) sources.actors.push_back(actor.get());
    if (const Scene* scene = Scene::ActiveOrNull()) {
        std::set<const PersonData*> seen;
        for (const SpawnArea* area : scene->FindObjectsOfType<SpawnArea>(true))
            for (const SpawnPerson& entry : area->Spawners())
                if (entry.id && seen.insert(entry.id).second) sources.placed.push_back(entry.id);
    }
    return sources;
}

ProgressionReport ProgressionReport::ForScene(const Inventory& owned) { return Build(owned, SceneSources()); }

const ProgressionReport::Step* ProgressionReport::FirstUncovered() const {
    for (const Step& step : steps)
        if (step.verdict != Verdict::covered) return &step;
    return nullptr;
}

std::string ProgressionReport::LineOf(const Step& step) {
    std::vector<std::string> parts;
    switch (step.verdict) {
        case Verdict::covered: return fmt::format("{}: covered", step.name);
        case Verdict::canMake: return fmt::format("{}: can be made", step.name);
        case Verdict::unbound: return fmt::format("{}: no definition binds the handle", step.name);
        case Verdict::noSource:
            for (const Unsourced& u : step.unsourced) {
                const std::string name = u.material ? u.material->name : "(none)";
                parts.push_back(u.carriers.empty()
                                    ? fmt::format("no actor carries {}", name)
                                    : fmt::format("no actor of the level carries {}; {} do", name, Names(u.carriers)));
            }
            // The counts follow the source problem on the same line, as in "SlimeBowData: no actor
            // carries WoodData; missing WoodData 0/2".
            [[fallthrough]];
        case Verdict::missing: {
            std::vector<std::string> rows;
            for (const Shortfall& s : step.shortfalls)
                rows.push_back(fmt::format("{} {}/{}", s.material ? s.material->name : "(none)", s.have, s.need));
            parts.push_back(fmt::format("missing {}", fmt::join(rows, ", ")));
            break;
        }
    }
    return fmt::format("{}: {}", step.name, fmt::join(parts, "; "));
}

std::string ProgressionReport::Text() const {
    const auto covered = std::count_if(steps.begin(), steps.end(), [](const Step& s) { return s.verdict == Verdict::covered; });
    std::string text = fmt::format("progression: {} of {} steps covered", covered, steps.size());
    for (const Step& step : steps)
        if (step.verdict != Verdict::covered) {
            // The break goes before each line, so the text has no trailing newline and is a single
            // line when all steps are covered.
            text += '\n';
            text += LineOf(step);
        }
    return text;
}
