/*
 * Passes each newborn hero to the camera, windows, quick bar and other helpers, and switches the
 * camera holder off when a hero dies. Both handlers ignore persons that are not the hero. A
 * receiver that does not exist at the moment of birth is skipped, and nothing here tries it again
 * before the next birth. The camera holder and the quick bar are kept in refs after the first
 * successful search, so the scene is searched again only while a ref is empty.
 */
#include "game/control/TargetPlayerTool.h"

#include "engine/core/Scene.h"
#include "game/control/MainCamera.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/AttachRecipeManager.h"
#include "game/rewards/Speeder.h"
#include "game/skins/SkinController.h"
#include "game/ui/crafting/CraftUI.h"
#include "game/ui/inventory/InventoryUI.h"
#include "game/ui/inventory/SwitchListUI.h"
#include "game/ui/windows/AllStatsUI.h"
#include "game/ui/windows/UIEventListener.h"
#include "game/world/GoFabric.h"

TargetPlayerTool::TargetPlayerTool() { FindCamera(); }

MainCamera* TargetPlayerTool::Camera() const { return camera.Get(); }

void TargetPlayerTool::OnEnable() {
    _eventConnections = {EventManager::Connect<Events::PersonBorn>(this), EventManager::Connect<Events::PersonDie>(this)};
}

void TargetPlayerTool::OnDisable() { _eventConnections = {}; }

void TargetPlayerTool::OnEvent(Events::PersonBorn e) {
    VexCore::Person* hero = e.Person.Get();
    if (!hero || !Ext::IsHero(*hero)) return;
    // Searches again if needed, because the constructor may have run before the scene had a camera
    // holder.
    if (MainCamera* holder = FindCamera()) holder->SetFollow(&hero->transform());
    if (UIEventListener* windows = UIEventListener::TryInstance()) {
        if (AllStatsUI* stats = windows->StatsUI()) stats->SetTargetPerson(hero);
        if (InventoryUI* inventory = windows->WindowAs<InventoryUI>(WindowId::InventoryWindow)) inventory->SetTargetPerson(hero);
        if (CraftUI* craft = windows->WindowAs<CraftUI>(WindowId::CraftWindow)) craft->SetTargetPerson(hero);
    }
    if (SwitchListUI* quickBar = FindSwitchList()) quickBar->SetTargetPerson(hero);
    if (AttachRecipeManager* guide = AttachRecipeManager::TryInstance()) guide->SetTargetPerson(hero);
    if (GoFabric* fabric = GoFabric::TryInstance()) {
        fabric->AttachAtkDstIndicator(*hero);
        fabric->AttachHeroUi(*hero);
    }
    if (Speeder* speeder = Speeder::TryInstance()) speeder->SetTargetPerson(hero);
    if (SkinController* skins = SkinController::TryInstance()) skins->UpdateUi();
}

void TargetPlayerTool::OnEvent(Events::PersonDie e) {
    VexCore::Person* hero = e.Person.Get();
    if (!hero || !Ext::IsHero(*hero)) return;
    // Uses only the holder already found: if there was none at the birth, there is nothing to
    // switch off.
    if (MainCamera* holder = camera.Get()) holder->SetEnabled(false);
}

SwitchListUI* TargetPlayerTool::FindSwitchList() {
    // A failed search leaves the ref empty, so a bar that appears later is picked up at the next
    // birth.
    if (!switchListUi)
        if (Scene* scene = Scene::ActiveOrNull()) switchListUi = scene->FindObjectOfType<SwitchListUI>(true);
    return switchListUi.Get();
}

MainCamera* TargetPlayerTool::FindCamera() {
    // The scene's own camera holder; a scene without one (a test, a tool) gets no stray holder.
    if (!camera)
        if (Scene* scene = Scene::ActiveOrNull()) camera = scene->FindObjectOfType<MainCamera>(true);
    return camera.Get();
}
