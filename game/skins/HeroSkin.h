#pragma once
// One playable character of the skin catalogue: its hero definition, its icon, how many copies
// the player owns (0: locked) and whether it is the one the hero wears. Every copy after the
// first is a level: the hero spawned from the skin has each stat at its base value plus the
// stat's per-level step times the count.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

class PersonData;
struct Sprite;

class HeroSkin {
public:
    static constexpr const char* Default = "Default";

    HeroSkin() = default;
    HeroSkin(std::string skinName, int skinCount, bool equipped) : name(std::move(skinName)), count(skinCount), isEquip(equipped) {}

    bool IsOpen() const { return count > 0; }
    void AddCount(int amount) { count += amount; }
    // A copy of the definition at level `count`. Copies are kept per level for the rest of the
    // game, because a spawned hero keeps pointing at the definition it was made from. Null
    // without a definition.
    const PersonData* GetScaledPersonData() const { return Scaled(); }
    // The stat lines of the skin card, at the skin's level ("" without a definition).
    std::string StatLines() const;

    std::string name;
    int count = 0;
    bool isEquip = false;
    // Authored by asset name; the skin service binds them to the catalogue and the sprite sheets.
    std::string personDataName;
    std::string iconName;
    const PersonData* personData = nullptr;
    std::shared_ptr<const Sprite> icon;

private:
    mutable std::map<int, std::shared_ptr<PersonData>> _scaled;
    PersonData* Scaled() const;
};

// Reads "name" (required), "count", "isEquip", "personData" (an actor definition's asset name)
// and "icon" (a sprite name). Throws FieldError naming the field.
void from_json(const nlohmann::json& j, HeroSkin& skin);
