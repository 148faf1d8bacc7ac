#pragma once
// Dresses an actor with the visuals of its equipped helmet, chest armour and boots: each kind has
// its anchors on the body (a head may have more than one), and equipping an item of a kind puts
// the item's visual template on every anchor of that kind; taking it off removes them.

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/ItemType.h"
#include "game/skins/SkinPart.h"

class ItemData;
class Transform;

class PersonPartsAndSkin final : public Component {
public:
    // Builds the map from the anchor paths.
    void Awake() override;

    // Appends one part per anchor to the list of `type`.
    void FillMap(ItemType type, const std::vector<Transform*>& transforms);
    // Puts on (or takes off) the item's visual on the anchors of each of its kinds.
    void Set(const ItemData& item, bool equip);

    const std::map<ItemType, std::vector<SkinPart>>& Map() const { return map; }
    Transform* WeaponHand() const;

    // "head", "chest", "boots": lists of anchor paths below the actor; "weaponHand": a path.
    const FieldTable& Fields() const override;

private:
    std::vector<Transform*> Anchors(const std::vector<std::string>& paths);

    std::vector<std::string> head;
    std::vector<std::string> chest;
    std::vector<std::string> boots;
    Ref<Transform> weaponHand;
    std::map<ItemType, std::vector<SkinPart>> map;
    bool _filled = false;
};
