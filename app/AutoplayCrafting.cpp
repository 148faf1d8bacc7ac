/*
 * Plays the guide's recipe through the game's own objects: it picks the actor worth hunting,
 * crafts through the real windows and reports how far it got. The guide is looked up anew wherever
 * it is needed, so the attached recipe is not remembered between calls. The one piece of state is
 * _crafted, which TryCraft appends to and both summaries read. StallReason feeds the text and the
 * JSON summary alike, so the two agree on what is missing.
 */
#include "app/AutoplayCrafting.h"

#include <fmt/format.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/entities/Status.h"
#include "game/items/AttachRecipeManager.h"
#include "game/items/CraftRecipe.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/ItemData.h"
#include "game/ui/crafting/CraftItemWindow.h"
#include "game/ui/crafting/CraftUI.h"
#include "game/ui/crafting/ItemSlotUI.h"
#include "game/ui/crafting/ZoneCraftPanel.h"
#include "game/ui/windows/UIEventListener.h"

using VexCore::Person;

namespace {
// The crafting window's slot that shows `data`, or null.
ItemSlotUI* SlotOf(const CraftUI& window, const ItemData& data) {
    // Slots are matched by the address of their definition, so `data` must be the very object the
    // slot holds, not an equal copy. Only direct children of each panel's item holder are
    // searched.
    for (const auto& panel : window.ZonePanels()) {
        const Transform* holder = panel ? panel->itemHolder.Get() : nullptr;
        if (!holder) continue;
        for (Transform* child : holder->Children())
            if (ItemSlotUI* slot = child->gameObject().GetComponent<ItemSlotUI>(); slot && slot->Item() == &data) return slot;
    }
    return nullptr;
}
}  // namespace

// Not a pure query in spite of the const: when the hero cannot hit the target yet, the call may
// change what the hero has equipped.
Person* AutoplayCrafting::GuideTarget(Person& hero) const {
    const AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    Person* target = guide ? guide->ArrowTarget() : nullptr;
    if (!target || target == &hero || target->IsDestroyed() || target->IsDie()) return nullptr;
    // The hit test runs again after EquipFor because the new item may meet one condition while
    // another still fails. EquipFor equips at most one item per call, so a target with two unmet
    // conditions can take more than one call.
    if (!hero.CheckCanHitTo(target) && !(EquipFor(hero, *target) && hero.CheckCanHitTo(target))) return nullptr;
    return target;
}

bool AutoplayCrafting::EquipFor(Person& hero, const Person& target) {
    if (!hero.inventory) return false;
    for (const auto& condition : target.attackCondition) {
        // A condition of a type for which the hero's stats already sum above 0 needs no item; a
        // sum of exactly 0 counts as unmet.
        if (!condition || hero.statusList.SumType(condition->type) > 0) continue;
        for (const auto& item : hero.inventory->items) {
            const ItemData* data = item->Data();
            // The first unequipped item with a positive sum of the wanted type wins; items are not
            // compared for strength.
            if (!data || item->Equipped() || !data->CanEquip() || data->statusList.SumType(condition->type) <= 0) continue;
            item->SetEquipped(true);
            // Returns right after the change, so the loop does not go on over an inventory that
            // equipping may have altered.
            return true;
        }
    }
    return false;
}

// The checks for recipe, materials and windows all come before the first window opens, so a
// refusal leaves the screen as it was.
bool AutoplayCrafting::TryCraft(Person& hero) {
    const AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    UIEventListener* windows = UIEventListener::TryInstance();
    const ItemData* attached = guide ? guide->AttachData() : nullptr;
    if (!attached || !windows || !hero.inventory || !hero.inventory->hasItems(CraftRecipe::Rows(*attached))) return false;
    if (!windows->Queue().empty()) return false;  // another window is up: not now
    CraftUI* list = windows->WindowAs<CraftUI>(WindowId::CraftWindow);
    CraftItemWindow* itemWindow = windows->WindowAs<CraftItemWindow>(WindowId::CraftItemWindow);
    if (!list || !itemWindow) return false;

    // The HUD's craft button opens the list; the recipe's slot opens its crafting item window.
    UIEventListener::ShowWindow(WindowId::CraftWindow);
    // Null when no panel shows the recipe; nothing is clicked then, but the list opened above is
    // still closed below.
    ItemSlotUI* slot = SlotOf(*list, *attached);
    bool made = false;
    if (slot) {
        PointerEventData click;
        slot->OnPointerClick(click);
        Button* craft = itemWindow->CraftBtn();
        // The item window must show the attached recipe before its button is pressed, or another
        // item could be crafted. The result is read only after a successful press, so that it
        // belongs to this craft.
        if (itemWindow->Definition() == attached && craft && craft->Press()) {
            const auto result = itemWindow->LastResult();
            // Both results mean that a piece was made; the equipped flag in the timeline tells
            // them apart.
            made = result == CraftItemWindow::CraftResult::Equipped || result == CraftItemWindow::CraftResult::Dropped;
            if (made) _crafted.push_back({attached->name, Time::TimeSinceStart(), result == CraftItemWindow::CraftResult::Equipped});
        }
    }
    // Back to the game: whatever the craft left open closes as its close button would.
    while (Window* top = windows->TopWindow()) top->Hide();
    // The loop above ends only when no top window is left, so it relies on each Hide taking its
    // window off the top.
    return made;
}

std::string AutoplayCrafting::StallReason() const {
    const AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    const ItemData* attached = guide ? guide->AttachData() : nullptr;
    const Person* hero = guide ? guide->TargetPerson() : nullptr;
    if (!attached) return "";
    if (!hero || !hero->inventory) return fmt::format("{} is attached but there is no living hero", attached->name);
    std::string reason;
    for (const ItemCount& row : attached->recipes) {
        const int need = CraftRecipe::Need(row);
        // Rows already covered, or without an item, do not hold the recipe up and are left out of
        // the text.
        if (!row.itemData || hero->inventory->HasItemCount(row.itemData, need)) continue;
        // Who in the level carries the material (switched-off actors included).
        std::set<std::string> carriers;
        for (const Person* actor : Scene::Active().FindObjectsOfType<Person>(true)) {
            if (actor == hero || !actor->inventory || actor->IsDie() || !actor->Data()) continue;
            // A set, so several actors with the same name are listed once, and the names come out
            // sorted.
            if (actor->inventory->CountOf(row.itemData) > 0) carriers.insert(actor->Data()->name);
        }
        const std::string who = carriers.empty() ? "no actor in the level carries it"
                                                 : fmt::format("carried by {}", fmt::join(carriers, ", "));
        // With 2 of 5 Wood held and carriers named Bush and Tree, this adds "Wood 2/5 (carried by
        // Bush, Tree)"; a further missing row follows after "; ".
        reason += fmt::format("{}{} {}/{} ({})", reason.empty() ? "" : "; ", row.itemData->name, hero->inventory->CountOf(row.itemData),
                              need, who);
    }
    return reason.empty() ? "" : fmt::format("{} needs {}", attached->name, reason);
}

std::string AutoplayCrafting::SummaryText() const {
    std::string text = fmt::format("  crafted: {} pieces", _crafted.size());
    for (const Crafted& c : _crafted) text += fmt::format("\n    {:7.1f} s {}{}", c.time, c.item, c.equipped ? "" : " (dropped: inventory full)");
    const AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    const ItemData* attached = guide ? guide->AttachData() : nullptr;
    const std::string stall = StallReason();
    // Tested before the stall text, because StallReason also returns "" when nothing is attached.
    if (!attached) text += "\n  guide: nothing attached";
    else if (stall.empty()) text += fmt::format("\n  guide: {} can be made now", attached->name);
    else {
        // How long it has waited tells a designer whether this is a stall or just where the run ended.
        const float since = Time::TimeSinceStart() - (_crafted.empty() ? 0.f : _crafted.back().time);
        // With the last craft at 120 s and the clock at 300 s this prints 180 s; without a craft
        // the wait is counted from 0.
        text += fmt::format("\n  guide at the end: {}, {:.0f} s after the last craft", stall, since);
    }
    return text;
}

nlohmann::json AutoplayCrafting::SummaryJson() const {
    // Made an array from the start, so a run without crafts gives [] and not null.
    nlohmann::json crafted = nlohmann::json::array();
    for (const Crafted& c : _crafted) crafted.push_back({{"item", c.item}, {"time", c.time}, {"equipped", c.equipped}});
    const AttachRecipeManager* guide = AttachRecipeManager::TryInstance();
    const ItemData* attached = guide ? guide->AttachData() : nullptr;
    return {{"crafted", crafted},
            {"attached", attached ? nlohmann::json(attached->name) : nlohmann::json(nullptr)},
            {"stall", StallReason()}};
}
