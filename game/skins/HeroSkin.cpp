/*
 * Turns a skin and the number of its owned copies into a hero definition with matching stats, and
 * reads skins from JSON. Scaled builds the definition when a count is first asked for; the stat
 * lines and GetScaledPersonData share that copy, so card and hero agree.
 */
#include "game/skins/HeroSkin.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "game/entities/PersonData.h"

PersonData* HeroSkin::Scaled() const {
    if (!personData) return nullptr;
    // A new count creates an empty entry, which the next test takes as not yet built. Going from 2
    // copies to 3 adds an entry and leaves the one for 2 alive.
    std::shared_ptr<PersonData>& kept = _scaled[count];
    if (kept) return kept.get();
    auto copy = std::make_shared<PersonData>();
    copy->name = personData->name;
    copy->type = personData->type;
    copy->actorPrefab = personData->actorPrefab;
    copy->items = personData->items;
    copy->attackCondition = personData->attackCondition;
    copy->hitSound = personData->hitSound;
    copy->uid = personData->uid;
    copy->sprite = personData->sprite;
    // Fresh modifiers: the level written into them must not reach the catalogue's definition.
    copy->statusList.SetList(*personData->statusList.Copy());
    copy->statusList.SetLevel(count);
    kept = std::move(copy);
    return kept.get();
}

std::string HeroSkin::StatLines() const {
    PersonData* scaled = Scaled();
    return scaled ? scaled->statusList.GetAllSkinString() : std::string();
}

void from_json(const nlohmann::json& j, HeroSkin& skin) {
    if (!j.is_object()) throw FieldError("a skin must be an object");
    Fields::Require(j, "name", skin.name);
    if (skin.name.empty()) throw FieldError("field \"name\": a skin needs a name");
    Fields::Read(j, "count", skin.count);
    Fields::Read(j, "isEquip", skin.isEquip);
    Fields::Read(j, "personData", skin.personDataName);
    Fields::Read(j, "icon", skin.iconName);
}
