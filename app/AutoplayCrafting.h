#pragma once
// The bot's crafting, as a player does it with the recipe guide: it hunts the actor the guide's
// arrow points at, and when the attached recipe can be made it opens the crafting window, clicks
// the recipe's slot and then the craft button of the crafting item window (the windows' own
// code, nothing behind their back). It keeps the timeline of what it made, and says where the
// guide stalls: which material of the attached recipe is missing and who in the level carries it.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace VexCore {
class Person;
}

class AutoplayCrafting {
public:
    struct Crafted {
        std::string item;
        float time = 0;  // game seconds since start
        bool equipped = false;
    };

    // The actor the guide's arrow points at, when the hero can hit it; null otherwise. When only
    // the equipped weapon is wrong for it (a stone wants a digging tool), the bot first equips
    // an owned item that fits, as a player taps its quick-switch slot.
    VexCore::Person* GuideTarget(VexCore::Person& hero) const;
    // Crafts the attached recipe through the windows when the hero has its materials; true
    // when a piece was made.
    bool TryCraft(VexCore::Person& hero);

    const std::vector<Crafted>& Timeline() const { return _crafted; }
    // What holds the guide up now: "" when nothing (no recipe attached, or it can be made).
    std::string StallReason() const;
    // "  crafted: ..." lines for the run's summary.
    std::string SummaryText() const;
    nlohmann::json SummaryJson() const;

private:
    // Equips an owned item whose stats meet what `target` asks of its attackers; true when one was.
    static bool EquipFor(VexCore::Person& hero, const VexCore::Person& target);

    std::vector<Crafted> _crafted;
};
