/*
 * Finds an actor's body anchors once, then puts item visuals on them or takes them off. Awake
 * turns the authored paths into parts grouped by item type; Set picks the groups matching the
 * item's types and leaves the work to the parts.
 */
#include "game/skins/PersonPartsAndSkin.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/items/ItemData.h"

void PersonPartsAndSkin::Awake() {
    // Set may have filled the map already; a second pass would append each part again and double
    // the visuals.
    if (_filled) return;
    _filled = true;
    FillMap(ItemType::helmet, Anchors(head));
    FillMap(ItemType::chest, Anchors(chest));
    FillMap(ItemType::boots, Anchors(boots));
}

std::vector<Transform*> PersonPartsAndSkin::Anchors(const std::vector<std::string>& paths) {
    std::vector<Transform*> found;
    // A path that finds nothing is skipped, so an actor without that anchor simply goes without
    // the visual.
    for (const std::string& path : paths)
        if (Transform* anchor = transform().Find(path)) found.push_back(anchor);
    return found;
}

void PersonPartsAndSkin::FillMap(ItemType type, const std::vector<Transform*>& transforms) {
    std::vector<SkinPart>& parts = map[type];
    for (Transform* anchor : transforms) parts.emplace_back(*anchor, anchor->gameObject().GetComponent<SpriteRenderer>());
}

void PersonPartsAndSkin::Set(const ItemData& item, bool equip) {
    // The actor may put its items on before this component has woken.
    Awake();
    for (ItemType type : item.type) {
        const auto it = map.find(type);
        // A type that was never filled has no anchors and is passed over.
        if (it == map.end()) continue;
        for (SkinPart& part : it->second) {
            if (equip) part.Set(item.prefab);
            else part.Reset();
        }
    }
}

Transform* PersonPartsAndSkin::WeaponHand() const { return weaponHand.Get(); }

const FieldTable& PersonPartsAndSkin::Fields() const {
    static const FieldTable table{Field::Of<&PersonPartsAndSkin::head>("head"), Field::Of<&PersonPartsAndSkin::chest>("chest"),
                                  Field::Of<&PersonPartsAndSkin::boots>("boots"),
                                  Field::Of<&PersonPartsAndSkin::weaponHand>("weaponHand")};
    return table;
}
