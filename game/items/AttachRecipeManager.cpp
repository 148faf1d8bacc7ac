/*
 * Keeps one recipe attached, shows it on the panel and aims the arrow at an actor carrying
 * something it still needs. A player's event, a stored name or the progression sets _attachData
 * through SetAttached; Attach then refills the panel, follows the hero's inventory and picks
 * arrowTarget. The timer repeats the target search and the automatic choice, while UpdateArrow
 * places the arrow in each Update from the target last picked. The panel, arrow and actors are
 * held as Ref and looked up again on use, since they can go away before the service does.
 */
#include "game/items/AttachRecipeManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/CraftRecipe.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemData.h"
#include "game/items/ProgressionOrder.h"
#include "game/ui/crafting/AttachRecipePanel.h"
#include "game/ui/crafting/PinArrow.h"
#include "game/ui/crafting/RecipeSlot.h"
#include "game/world/GoFabric.h"
#include "game/world/PersonCulling.h"

namespace {
// True when the owned item has every kind of the step; extra kinds on the owned item do not
// matter, and a step without kinds is matched by any item.
bool HasAllTypes(const ItemData& owned, const ItemData& step) {
    return std::all_of(step.type.begin(), step.type.end(),
                       [&](ItemType kind) { return std::find(owned.type.begin(), owned.type.end(), kind) != owned.type.end(); });
}
}  // namespace

AttachRecipeManager::AttachRecipeManager()
    : ArrowSide(1),
      checkAutoAttachTypes{ItemType::tool, ItemType::bow, ItemType::helmet, ItemType::chest, ItemType::boots},
      timer(1, [this] { UpdateArrowTargetAndAutoAttach(); }, false, true) {}

std::vector<const ItemData*> AttachRecipeManager::ProgressionItems() {
    std::vector<const ItemData*> items;
    // Steps whose handle is unbound are left out, so a position in the result is a rank among the
    // bound steps and not an index into ProgressionOrder.
    for (const ProgressionStep& step : ProgressionOrder())
        if (*step.handle) items.push_back(*step.handle);
    return items;
}

void AttachRecipeManager::Awake() {
    FindSceneParts();
    // The order is copied once, so the handles must be bound before this service wakes; handles
    // bound later do not enter itemsOrder.
    itemsOrder = ProgressionItems();
}

void AttachRecipeManager::FindSceneParts() {
    Scene* scene = Scene::ActiveOrNull();
    if (!scene) return;
    if (!_attachPanel)
        if (AttachRecipePanel* panel = scene->FindObjectOfType<AttachRecipePanel>(true)) SetPanel(panel);
    if (!_pinArrow)
        if (::PinArrow* arrow = scene->FindObjectOfType<::PinArrow>(true)) SetPinArrow(arrow);
}

void AttachRecipeManager::SetPanel(AttachRecipePanel* panel) {
    // Handing over the current panel again changes nothing; otherwise its close button would gain
    // a second listener.
    if (!panel || _attachPanel.Get() == panel) return;
    _attachPanel = panel;
    panel->Init();
    if (Button* close = panel->closeBtn.Get())
        close->AddListener([this] { Detach(); });
    // A recipe attached before the HUD came up shows now.
    if (_attachData) Attach();
}

void AttachRecipeManager::SetPinArrow(::PinArrow* arrow) { _pinArrow = arrow; }

void AttachRecipeManager::Update() {
    // The timer runs first, so a target it picks is already used when the arrow is placed in the
    // same frame.
    timer.Update();
    UpdateArrow();
}

void AttachRecipeManager::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::AttachRecipe>(this), EventManager::Connect<Events::PersonBorn>(this),
                         EventManager::Connect<Events::PersonDie>(this), EventManager::Connect<Events::Craft>(this),
                         EventManager::Connect<Events::CanCraft>(this)};
}

void AttachRecipeManager::OnDisable() { _eventConnections = {}; }

void AttachRecipeManager::SetTargetPerson(VexCore::Person* person) {
    _targetPerson = person;
    // The previous hero's inventory is let go here because Attach returns before reconnecting when
    // nothing is attached, and the old connection would stay.
    _inventoryConnection = {};
    // The player's own choice comes back first; without one the progression chooses.
    if (!_attachData) SetAttached(GoFabric::TryInstance() ? GoFabric::Instance()->GetItemDataByName(LoadData()) : nullptr);
    AutoAttachNextItem();
    // Needed for a recipe that was already set: AutoAttachNextItem returns early then, without
    // calling Attach.
    Attach();
}

VexCore::Person* AttachRecipeManager::TargetPerson() const { return _targetPerson.Get(); }

VexCore::Person* AttachRecipeManager::ArrowTarget() const { return arrowTarget.Get(); }

AttachRecipePanel* AttachRecipeManager::Panel() const { return _attachPanel.Get(); }

::PinArrow* AttachRecipeManager::Arrow() const { return _pinArrow.Get(); }

void AttachRecipeManager::SetAttached(const ItemData* itemData) {
    // A stored name of a kind that has no recipe (the data changed) attaches nothing.
    _attachData = itemData && CraftRecipe::IsCraftable(*itemData) ? itemData : nullptr;
}

void AttachRecipeManager::Attach() {
    AttachRecipePanel* panel = _attachPanel.Get();
    // Hidden before the check below, so calling Attach with nothing attached is what clears the
    // panel from view.
    if (panel) panel->Hide();
    if (!_attachData) return;
    VexCore::Person* hero = _targetPerson.Get();
    // Exactly one follow of the inventory, whatever called Attach before.
    _inventoryConnection = {};
    // Attach is its own change handler: each inventory change refills the counts on the panel and
    // picks the arrow's target again.
    if (hero && hero->inventory) _inventoryConnection = hero->inventory->OnChange.Connect(this, &AttachRecipeManager::Attach);
    AttachRecipe(_attachData);
    UpdateArrowTarget();
}

void AttachRecipeManager::AttachRecipe(const ItemData* itemData) {
    AttachRecipePanel* panel = _attachPanel.Get();
    const VexCore::Person* hero = _targetPerson.Get();
    if (!panel || !itemData) return;
    panel->Hide();
    if (RecipeSlot* result = panel->craftResult.Get()) result->SetIcon(itemData->icon);
    // Without a hero the panel still shows the result's icon, but no material row is filled, since
    // each row compares its need with an inventory.
    if (hero && hero->inventory) {
        const std::vector<ItemCount>& rows = itemData->recipes;
        for (std::size_t i = 0; i < rows.size(); ++i) panel->GetSlot(i).Show(rows[i], *hero->inventory);
    }
    panel->Show();
}

// With nothing attached afterwards, the timer's next automatic choice may attach a progression
// step again.
void AttachRecipeManager::Detach() {
    _inventoryConnection = {};
    ClearPanel();
}

void AttachRecipeManager::ClearPanel() {
    if (AttachRecipePanel* panel = _attachPanel.Get()) panel->Hide();
    ClearData();
}

void AttachRecipeManager::SaveData() { Prefs::SetString(SaveDataKey, _attachData ? _attachData->name : ""); }

void AttachRecipeManager::ClearData() {
    Prefs::SetString(SaveDataKey, "");
    _attachData = nullptr;
}

std::string AttachRecipeManager::LoadData() { return Prefs::GetString(SaveDataKey, ""); }

void AttachRecipeManager::UpdateArrowTargetAndAutoAttach() {
    UpdateArrowTarget();
    AutoAttachNextItem();
}

// Walks the steps in order and returns the first one no owned item covers. With the order sword A,
// helmet, sword B and only sword B owned, step 0 is covered because B stands at position 2, and
// the helmet is returned.
const ItemData* AttachRecipeManager::NextProgressionItem(const std::vector<const ItemData*>& owned) const {
    if (itemsOrder.empty()) return nullptr;
    if (owned.empty()) return itemsOrder.front();
    for (std::size_t i = 0; i < itemsOrder.size(); ++i) {
        const ItemData& step = *itemsOrder[i];
        const bool covered = std::any_of(owned.begin(), owned.end(), [&](const ItemData* item) {
            if (!HasAllTypes(*item, step)) return false;
            const auto at = std::find(itemsOrder.begin(), itemsOrder.end(), item);
            // An owned item outside the progression has no rank to compare, so it covers every
            // step whose kinds it has.
            return at == itemsOrder.end() || static_cast<std::size_t>(at - itemsOrder.begin()) >= i;
        });
        if (!covered) return &step;
    }
    return nullptr;
}

void AttachRecipeManager::AutoAttachNextItem() {
    const VexCore::Person* hero = _targetPerson.Get();
    if (!hero || !hero->inventory || _attachData) return;
    std::vector<const ItemData*> owned;
    for (const auto& entry : hero->inventory->items) {
        const ItemData* data = entry->Data();
        // The start tool is not counted: an item outside the progression covers all steps of its
        // kinds, which could make the guide skip them.
        if (!data || data == ItemConst::StartToolData) continue;
        if (std::find(data->type.begin(), data->type.end(), ItemType::material) != data->type.end()) continue;
        owned.push_back(data);
    }
    SetAttached(NextProgressionItem(owned));
    Attach();
}

void AttachRecipeManager::UpdateArrowTarget() {
    VexCore::Person* hero = _targetPerson.Get();
    // The old target may stay set on this return; UpdateArrow hides the arrow by itself when the
    // recipe or the hero is missing.
    if (!_attachData || !hero || !hero->inventory) return;
    // Cleared before the search, so that finding no carrier leaves no target instead of the
    // previous one.
    arrowTarget = nullptr;
    PersonCulling* culling = PersonCulling::TryInstance();
    if (!culling) return;
    const Vector3 heroAt = hero->transform().Position();
    culling->GetPersonsInArea({heroAt.x, heroAt.y}, SearchRadius, _nearby);
    const std::vector<ItemCount>& rows = _attachData->recipes;
    if (rows.empty()) return;
    float best = 100'000'000.f;
    for (VexCore::Person* actor : _nearby) {
        if (!actor || actor == hero || !actor->inventory) continue;
        for (const auto& entry : actor->inventory->items)
            for (const ItemCount& row : rows) {
                // An entry counts only if it is the very definition the recipe names and the hero
                // does not yet hold the needed count; materials already gathered attract no arrow.
                if (row.itemData != entry->Data() || hero->inventory->HasItemCount(row.itemData, CraftRecipe::Need(row))) continue;
                const Vector3 at = actor->transform().Position();
                const float distance = std::hypot(at.x - heroAt.x, at.y - heroAt.y);
                // The strict comparison keeps the first actor found when two are equally far;
                // depth is left out of the distance.
                if (distance < best) {
                    arrowTarget = actor;
                    best = distance;
                }
            }
    }
}

void AttachRecipeManager::UpdateArrow() {
    ::PinArrow* arrow = _pinArrow.Get();
    if (!arrow) return;
    const VexCore::Person* target = arrowTarget.Get();
    const VexCore::Person* hero = _targetPerson.Get();
    GameObject& object = arrow->gameObject();
    if (!target || !hero || !_attachData) {
        object.SetActive(false);
        return;
    }
    const Vector3 heroAt = hero->transform().Position();
    const Vector3 targetAt = target->transform().Position();
    const float dx = targetAt.x - heroAt.x, dy = targetAt.y - heroAt.y;
    if (std::hypot(dx, dy) <= HideDistance) {
        object.SetActive(false);
        return;
    }
    object.SetActive(true);
    // The angle is in degrees, counted from the positive x axis: a target straight above gives
    // atan2(5, 0), about 1.5708 radians, which becomes 90.
    arrow->transform().SetEulerAngles({0, 0, std::atan2(dy, dx) * 57.29578f});
    // The arrow sits on the hero in x and y but keeps its own z, so its depth in the scene does
    // not change.
    arrow->transform().SetPosition({heroAt.x, heroAt.y, arrow->transform().Position().z});
    if (Transform* view = arrow->View()) view->SetLocalEulerAngles({0, 0, 0});
    arrow->FitToScreen({heroAt.x, heroAt.y}, {targetAt.x, targetAt.y});
}

bool AttachRecipeManager::ArrowShown() const {
    const ::PinArrow* arrow = _pinArrow.Get();
    return arrow && arrow->gameObject().ActiveSelf();
}

const ItemData* AttachRecipeManager::GetMaxIdByItemType(ItemType itemType) const {
    const VexCore::Person* hero = _targetPerson.Get();
    if (!hero || !hero->inventory) return nullptr;
    const ItemData* best = nullptr;
    for (const auto& entry : hero->inventory->items) {
        const ItemData* data = entry->Data();
        if (!data || std::find(data->type.begin(), data->type.end(), itemType) == data->type.end()) continue;
        if (!best || data->uid > best->uid) best = data;
    }
    return best;
}

void AttachRecipeManager::OnEvent(Events::AttachRecipe e) {
    // SetAttached comes before SaveData because it turns an item without a recipe into null, and
    // the stored name must match what was really attached. Automatic choices do not pass through
    // here and are not stored.
    SetAttached(e.ItemData);
    SaveData();
    Attach();
}

void AttachRecipeManager::OnEvent(Events::PersonBorn e) {
    if (e.Person) personList.push_back(e.Person);
}

void AttachRecipeManager::OnEvent(Events::PersonDie e) {
    VexCore::Person* dead = e.Person.Get();
    // References that have gone empty are dropped along with the dead actor, which keeps the list
    // from collecting them.
    std::erase_if(personList, [dead](const Ref<VexCore::Person>& person) { return !person || person.Get() == dead; });
    if (dead && arrowTarget.Get() == dead) {
        arrowTarget = nullptr;
        // Picks another carrier at once instead of waiting for the timer.
        UpdateArrowTarget();
    }
}

void AttachRecipeManager::OnEvent(Events::Craft e) {
    // The player's stored choice is done once it is made: it must not come back after a restart.
    const ::Item* made = e.Item.Get();
    // Making some other item leaves the stored name alone, so that choice can return with the next
    // SetTargetPerson, although the attached recipe is dropped below in either case.
    if (made && made->Data() && made->Data()->name == LoadData()) Prefs::SetString(SaveDataKey, "");
    _attachData = nullptr;
}

// What the hero still lacks may have changed, so the carriers are searched again.
void AttachRecipeManager::OnEvent(Events::CanCraft) { UpdateArrowTarget(); }
