/*
 * Builds the list of craftable kinds once and refreshes its slots on each showing. The panels and
 * buttons are made from one map in ascending key order, so a zone's key is also its index among
 * the panels. FillPanels then pairs each zone's list with its slots by position. Separately,
 * SetTargetPerson links the target's inventory to the can-craft signal, which reads the catalogue
 * and so does not need the built lists.
 */
#include "game/ui/crafting/CraftUI.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/items/AttachRecipeManager.h"
#include "game/items/CraftRecipe.h"
#include "game/items/DatabaseTool.h"
#include "game/items/Inventory.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftColors.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/crafting/ZoneCraftPanel.h"
#include "game/ui/crafting/ZoneSelectionButton.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/FabricDataTool.h"
#include "game/world/Pool.h"

void CraftUI::SetTargetPerson(VexCore::Person* person) {
    _targetPerson = person;
    // One watch at a time: heroes share the model's inventory, and a second watch on it would
    // raise the signal twice for every change.
    _inventoryConnection = {};
    // The old watch has already ended here, so a null person or one without an inventory leaves
    // nothing watched and raises no signal.
    if (!person || !person->inventory) return;
    _inventoryConnection = person->inventory->OnChange.Connect(this, &CraftUI::OnInventoryChange);
    // A hero born with materials enough (a loaded save) is told at once, not at its first change.
    OnInventoryChange();
}

VexCore::Person* CraftUI::TargetPerson() const { return _targetPerson.Get(); }

ScrollRect* CraftUI::ItemsScroll() const { return itemsScroll.Get(); }

void CraftUI::Start() {
    Window::Start();
    BuildOnce();
}

void CraftUI::Show() {
    BuildOnce();
    FillPanels();
    Window::Show();
}

void CraftUI::UpdateUi() { FillPanels(); }

void CraftUI::BuildOnce() {
    if (_built) return;
    // Start and Show both come through here, in either order. The lists must be made first, since
    // the panels and the buttons are both created from them.
    _built = true;
    CreateZoneItems();
    CreateZonePanels();
    CreateZoneButtons();
}

// Without a catalogue the map is empty. Otherwise each zone gets an entry, even one with no kinds,
// so the keys run from 0 to zoneCount - 1 without gaps and can serve as panel indices.
std::map<int, std::vector<const ItemData*>> CraftUI::BuildZoneItems(int zoneCount) {
    std::map<int, std::vector<const ItemData*>> byZone;
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) return byZone;
    const std::vector<const ItemData*> order = AttachRecipeManager::ProgressionItems();
    for (int zone = 1; zone <= zoneCount; ++zone) {
        std::vector<const ItemData*> list;
        // Integer division gives the zone: uid 2000015 belongs to zone 2 and lands under key 1.
        for (const auto& item : catalogue->items)
            if (item->uid / 1'000'000 == zone && CraftRecipe::IsCraftable(*item)) list.push_back(item.get());
        std::sort(list.begin(), list.end(), [](const ItemData* a, const ItemData* b) { return a->uid < b->uid; });
        // The progression's kinds go first, in its order; the stable moves keep the others by uid.
        for (auto step = order.rbegin(); step != order.rend(); ++step) {
            const auto found = std::find(list.begin(), list.end(), *step);
            // Moves the found kind to the front and shifts those before it back by one. Walking
            // the progression backwards makes its first kind end up first: with uids 1, 2, 3, 4
            // and progression 3, 1, moving 1 and then 3 gives 3, 1, 2, 4.
            if (found != list.end()) std::rotate(list.begin(), found, found + 1);
        }
        byZone[zone - 1] = std::move(list);
    }
    return byZone;
}

void CraftUI::CreateZoneItems() { _itemsByZones = BuildZoneItems(DatabaseTool::MapData().ZoneCount()); }

void CraftUI::CreateZonePanels() {
    Transform* parent = itemsParent.Get();
    if (!parent || zoneCraftPanelPrefab.empty()) return;
    Pool* pool = Pool::TryInstance();
    for (const auto& [zone, items] : _itemsByZones) {
        GameObject* object = TemplateLibrary::Default().Instantiate(zoneCraftPanelPrefab, parent);
        ZoneCraftPanel* panel = object->GetComponent<ZoneCraftPanel>();
        if (!panel) throw std::runtime_error("template \"" + zoneCraftPanelPrefab + "\" has no ZoneCraftPanel");
        if (Text* label = panel->zoneLabel.Get()) label->SetText("Zone " + std::to_string(zone + 1));
        Transform* holder = panel->itemHolder.Get();
        // Without a pool or a holder the panel gets no slots but is still recorded below, which
        // keeps the later zones at their right index.
        if (pool && holder)
            for (std::size_t i = 0; i < items.size(); ++i) {
                GameObject& slot = pool->Alloc("ItemSlot");
                slot.transform().SetParent(holder, false);
                slot.transform().SetLocalScale({1, 1, 1});
            }
        _zoneCraftPanel.emplace_back(panel);
    }
}

void CraftUI::CreateZoneButtons() {
    Transform* parent = zoneSelectionButtonParent.Get();
    Pool* pool = Pool::TryInstance();
    if (!parent || !pool) return;
    for (const auto& [zone, items] : _itemsByZones) {
        ZoneSelectionButton* button = pool->Alloc<ZoneSelectionButton>("ZoneSelectionButton");
        if (!button) throw std::runtime_error("the pooled \"ZoneSelectionButton\" has no ZoneSelectionButton");
        button->transform().SetParent(parent, false);
        button->transform().SetLocalScale({1, 1, 1});
        button->SetText(std::to_string(zone + 1));
        const int k = zone;
        // The listener holds a Ref and checks it on each click, so a button that outlives the
        // window does nothing.
        button->SetListener([self = Ref<CraftUI>(this), k] {
            if (CraftUI* window = self.Get()) window->UpdateScroll(k);
            // The zone choice goes to the analytics reports once the game has them.
        });
        _zoneButtons.emplace_back(button);
    }
}

void CraftUI::UpdateScroll(int zone) {
    if (zone < 0 || zone >= static_cast<int>(_zoneCraftPanel.size())) return;
    ZoneCraftPanel* panel = _zoneCraftPanel[static_cast<std::size_t>(zone)].Get();
    ScrollRect* scroll = itemsScroll.Get();
    RectTransform* content = scroll ? scroll->Content() : nullptr;
    RectTransform* rect = panel ? panel->RectTransform() : nullptr;
    if (!content || !rect) return;
    scroll->StopMovement();
    // The content moves up by the panel's distance from the top, whichever sign that has: a panel
    // at y -850 puts the content at y 850. The horizontal position is kept.
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::abs(rect->AnchoredPosition().y)});
}

void CraftUI::FillPanels() {
    VexCore::Person* person = _targetPerson.Get();
    const Inventory* inventory = person ? person->inventory.get() : nullptr;
    std::size_t k = 0;
    for (const auto& [zone, items] : _itemsByZones) {
        if (k >= _zoneCraftPanel.size()) break;
        // The index advances before any check, so a panel that is gone or has no holder does not
        // shift the zones after it.
        ZoneCraftPanel* panel = _zoneCraftPanel[k++].Get();
        Transform* holder = panel ? panel->itemHolder.Get() : nullptr;
        if (!holder) continue;
        const auto& children = holder->Children();
        // Kind j goes to child j, so the holder's children must stay in the order in which the
        // slots were added.
        for (std::size_t j = 0; j < items.size() && j < children.size(); ++j) {
            ItemSlotUI* slot = children[j]->gameObject().GetComponent<ItemSlotUI>();
            if (!slot) continue;
            const ItemData* definition = items[j];
            slot->SetItem(definition);
            const bool ready = inventory && inventory->hasItems(CraftRecipe::Rows(*definition));
            if (Image* back = slot->itemBack.Get()) back->SetColor(ready ? CraftColors::Ready() : Color::White());
            // Every refresh adds a handler, so the earlier one must go first; otherwise one click
            // would open the window several times, also for earlier targets.
            slot->OnPointerClickEvent.Clear();
            // The person is captured as of this fill. After a change of target, the slots need
            // another fill before clicks and colours follow the new one.
            slot->OnPointerClickEvent.Add([person = _targetPerson, definition](PointerEventData&) {
                UIEventListener::ShowWindow(WindowId::CraftItemWindow, Events::WindowParams::CraftItemWindow{person, definition},
                                            true);
            });
        }
    }
}

void CraftUI::OnInventoryChange() { EventManager::TriggerEvent(Events::CanCraft{HasOneOrMoreGoodRecipe()}); }

bool CraftUI::HasOneOrMoreGoodRecipe() const {
    const VexCore::Person* person = _targetPerson.Get();
    const FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!person || !person->inventory || !catalogue) return false;
    // Stops at the first covered recipe, and an empty catalogue gives false.
    return std::any_of(catalogue->items.begin(), catalogue->items.end(), [&](const auto& item) {
        return CraftRecipe::IsCraftable(*item) && person->inventory->hasItems(CraftRecipe::Rows(*item));
    });
}

const FieldTable& CraftUI::Fields() const {
    static const FieldTable table{
        Window::Fields(),
        {Field::Of<&CraftUI::itemsScroll>("itemsScroll"), Field::Of<&CraftUI::itemsParent>("itemsParent"),
         Field::Of<&CraftUI::craftBtnAnimation>("craftBtnAnimation"),
         Field::Of<&CraftUI::zoneSelectionButtonParent>("zoneSelectionButtonParent"),
         Field::Of<&CraftUI::zoneCraftPanelPrefab>("zoneCraftPanelPrefab")}};
    return table;
}
