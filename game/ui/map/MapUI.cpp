/*
 * Builds the box rows from the map's levels and handles their purchases. A row's buttons call
 * MakeAGift, which checks that the zone has materials, takes the payment and then draws the
 * reward. ZoneMaterials supplies both the icons in a row and the pool for the draw, so the
 * materials shown are the ones that can come out. Buying and drawing are static and need no open
 * panel.
 */
#include "game/ui/map/MapUI.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Ext.h"
#include "game/items/DatabaseTool.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/ui/map/MapButtonPanel.h"
#include "game/ui/shop/HeroGems.h"
#include "game/ui/windows/DestroyChildren.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"

namespace {
constexpr float MaterialIconSize = 60;

void AddMaterialIcon(const ItemData& material, Transform& parent) {
    GameObject* object = GameObject::Create(material.name, &parent);
    RectTransform::Of(*object).SetSizeDelta({MaterialIconSize, MaterialIconSize});
    Image* image = object->AddComponent<Image>();
    image->SetSprite(std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), material.icon));
    image->SetPreserveAspect(true);
    // The icon takes no pointer hits, so it can't block what lies behind it.
    image->SetRaycastTarget(false);
    // The minimum size keeps a layout group from shrinking the icon below the size set above.
    LayoutElement* layout = object->AddComponent<LayoutElement>();
    layout->SetMinWidth(MaterialIconSize);
    layout->SetMinHeight(MaterialIconSize);
}
}  // namespace

void MapUI::Start() {
    Window::Start();
    BuildRows();
}

void MapUI::Show() {
    // Showing may come before the first frame, so the rows are built here too; whichever of Show
    // and Start comes second finds them done.
    BuildRows();
    gameObject().SetActive(true);
}

std::vector<const ItemData*> MapUI::ZoneMaterials(int zone) {
    std::vector<const ItemData*> found;
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) return found;
    // The zone is the uid's millions part by integer division: uid 3000012 belongs to zone 3.
    for (const auto& item : catalogue->items)
        // The gem is a material too, but a box paid in gems does not pay back in gems.
        if (Ext::ContainsOneOrMore(item->type, {ItemType::material}) && item->uid / 1'000'000 == zone &&
            item.get() != ItemConst::GemstoneData)
            found.push_back(item.get());
    std::stable_sort(found.begin(), found.end(), [](const ItemData* a, const ItemData* b) { return a->uid < b->uid; });
    return found;
}

void MapUI::BuildRows() {
    if (_built) return;
    Transform* parent = itemsParent.Get();
    if (!parent || mapButtonPanel.empty()) return;
    // Set only after the check above, so a call made without a parent or template name leaves the
    // build open for a later one.
    _built = true;
    // Removes any children the layout already has, leaving only the built rows.
    DestroyChildren(*parent);
    for (const LevelData& level : DatabaseTool::MapData().levels) {
        if (level.id == LevelId::HeroBase) continue;
        GameObject* object = TemplateLibrary::Default().Instantiate(mapButtonPanel, parent);
        MapButtonPanel* row = object ? object->GetComponent<MapButtonPanel>() : nullptr;
        if (!row) throw std::runtime_error("template \"" + mapButtonPanel + "\" has no MapButtonPanel");
        row->SetPrice(ItemConst::GemstoneData, level.chest.GemstonePrice());
        if (Transform* icons = row->Content()) {
            DestroyChildren(*icons);
            for (const ItemData* material : ZoneMaterials(level.chest.zone)) AddMaterialIcon(*material, *icons);
        }
        // The level list lives as long as the database.
        const LevelData* box = &level;
        row->SetChestButtonListener([box] { MakeAGift(*box, 1); });
        row->SetChestButtonX10Listener([box] { MakeAGift(*box, 10); });
        _rows.emplace_back(row);
    }
}

bool MapUI::MakeAGift(const LevelData& levelData, int countMaterial) {
    // A box with nothing to give is not sold: the gems would go for nothing.
    if (ZoneMaterials(levelData.chest.zone).empty()) return false;
    // Payment comes before the draw, so a failed payment gives nothing.
    if (!HeroGems::TryPay(levelData.chest.GetPrice(countMaterial))) return false;
    GenerateMaterialsReward(levelData, countMaterial);
    return true;
}

std::vector<const ItemData*> MapUI::CreatePowerList(const std::vector<const ItemData*>& zoneMaterials) {
    std::vector<const ItemData*> list;
    // Three materials are entered 1, 4 and 9 times, 14 entries in all, so a uniform pick returns
    // the last with a chance of 9 in 14.
    for (std::size_t i = 0; i < zoneMaterials.size(); ++i) list.insert(list.end(), static_cast<std::size_t>(PartPower(static_cast<int>(i))), zoneMaterials[i]);
    return list;
}

std::vector<std::pair<const ItemData*, int>> MapUI::GenerateMaterialsReward(const LevelData& levelData, int count) {
    std::vector<const ItemData*> materials = ZoneMaterials(levelData.chest.zone);
    // ZoneMaterials sorts upwards by uid; reversing puts the highest uid first, where the weight
    // is 1, and the lowest last with the largest weight.
    std::reverse(materials.begin(), materials.end());
    const std::vector<const ItemData*> weighted = CreatePowerList(materials);
    std::vector<std::pair<const ItemData*, int>> drawn;
    if (weighted.empty()) return drawn;
    // Draws are independent and the list isn't reduced, so a material can repeat. With a
    // materialCount of 3, ten boxes make 30 draws.
    for (int i = 0; i < count * levelData.chest.materialCount; ++i) {
        const ItemData* material = Ext::RandomItem(weighted);
        // Repeats are added to the material's existing entry, so the hero gets each material in
        // one call with its total.
        const auto it = std::find_if(drawn.begin(), drawn.end(), [material](const auto& entry) { return entry.first == material; });
        if (it == drawn.end()) drawn.emplace_back(material, 1);
        else ++it->second;
    }
    if (GoFabric* fabric = GoFabric::TryInstance())
        for (const auto& [material, times] : drawn) fabric->AddItemCountToPlayer(material, times);
    return drawn;
}

const FieldTable& MapUI::Fields() const {
    static const FieldTable table{Window::Fields(),
                                  {Field::Of<&MapUI::itemsParent>("itemsParent"), Field::Of<&MapUI::mapButtonPanel>("mapButtonPanel")}};
    return table;
}
