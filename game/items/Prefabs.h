#pragma once
// The widget templates of the database, by template name; each is "" until the part of the game
// that uses it brings its template (the message carousel, the attack-distance indicator, the
// skin window's item slot and the damage-over-time icons).

#include <string>

struct Prefabs {
    std::string messageUIPrefab;
    std::string attackDistanceIndicator;
    std::string itemSlotPrefab;
    std::string dotPanel;
    std::string dotImage;
    // One panel of the shop's gems section (GemsPanel).
    std::string gemsPanel;
};
