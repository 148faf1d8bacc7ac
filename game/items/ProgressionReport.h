#pragma once
// The designer's balance report: walks the recipe guide's steps for what a hero owns and says,
// for each step the hero has not yet covered, whether it can be made now and, if not, what
// stands in the way: a handle no definition binds, a material no actor of the level carries (and
// who elsewhere does), or materials still short, with counts.
//
// Covering follows the recipe guide: an owned item (not a material, not the starting tool)
// covers a step when it has every kind of the step's item and is not an earlier step itself, so
// a later-tier bow covers every earlier bow step.
//
// Use: ProgressionReport::ForScene(inventory).Text() in the running game; Build with your own
// sources and steps for anything else (tests, tools).

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/items/ProgressionOrder.h"

class Inventory;
class ItemData;
class PersonData;

class ProgressionReport {
public:
    enum class Verdict {
        covered,   // the hero owns this step or a later tier of it
        canMake,   // every material is in the inventory
        unbound,   // no definition binds the step's handle
        noSource,  // a material still short is carried by no actor of the level
        missing,   // materials still short, all of them carried by some actor of the level
    };

    // A recipe row the hero has too little of.
    struct Shortfall {
        const ItemData* material = nullptr;
        int have = 0;
        int need = 0;
    };

    // A material short for a step that no placed actor carries and nothing crafts, with the
    // actor kinds of the catalogue that do carry it (none: nobody does).
    struct Unsourced {
        const ItemData* material = nullptr;
        std::vector<const PersonData*> carriers;
    };

    struct Step {
        std::string_view name;        // the handle's name
        const ItemData* item = nullptr;  // null when unbound
        Verdict verdict = Verdict::unbound;
        std::vector<Shortfall> shortfalls;  // every short row (also for noSource)
        std::vector<Unsourced> unsourced;   // noSource only
    };

    // Where materials come from: every actor kind of the catalogue (to name who carries a
    // material), and the kinds the level's spawn areas place.
    struct Sources {
        std::vector<const PersonData*> actors;
        std::vector<const PersonData*> placed;
    };

    // The report over the given guide (the game's own order unless told otherwise).
    static ProgressionReport Build(const Inventory& owned, const Sources& sources,
                                   std::span<const ProgressionStep> steps = ProgressionOrder());
    // The report for the running game: the catalogue's actors and the spawn areas of the
    // active scene.
    static ProgressionReport ForScene(const Inventory& owned);
    // The sources of the running game, as ForScene reads them.
    static Sources SceneSources();

    // The first step not covered, or null when every step is.
    const Step* FirstUncovered() const;
    // "progression: N of M steps covered", then one line for each step not covered, such as
    // "SlimeBowData: missing GelData 1/3, WoodData 0/2".
    std::string Text() const;
    static std::string LineOf(const Step& step);

    std::vector<Step> steps;  // every step of the guide, in its order
};
