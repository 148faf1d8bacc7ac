#include "game/control/TargetPlayerTool.h"

#include "engine/core/Scene.h"
#include "game/control/MainCamera.h"
#include "game/entities/Person.h"
#include "game/frame/EventManager.h"
#include "game/frame/Ext.h"
#include "game/items/AttachRecipeManager.h"
#include "game/ui/crafting/CraftUI.h"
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
    if (MainCamera* holder = FindCamera()) holder->SetFollow(&hero->transform());
    if (UIEventListener* windows = UIEventListener::TryInstance())
        if (AllStatsUI* stats = windows->StatsUI()) stats->SetTargetPerson(hero);
    if (UIEventListener* windows = UIEventListener::TryInstance())
        if (CraftUI* craft = windows->WindowAs<CraftUI>(WindowId::CraftWindow)) craft->SetTargetPerson(hero);
    if (AttachRecipeManager* guide = AttachRecipeManager::TryInstance()) guide->SetTargetPerson(hero);
    // The quick-slot bar, the inventory and crafting screens and the recipe guide take the hero
    // here once those screens and services exist.
    if (GoFabric* fabric = GoFabric::TryInstance()) {
        fabric->AttachAtkDstIndicator(*hero);
        fabric->AttachHeroUi(*hero);
    }
    // The speed boost's target with its stored buff and the skin screen's refresh join here with
    // the boost and skin services.
}

void TargetPlayerTool::OnEvent(Events::PersonDie e) {
    VexCore::Person* hero = e.Person.Get();
    if (!hero || !Ext::IsHero(*hero)) return;
    if (MainCamera* holder = camera.Get()) holder->SetEnabled(false);
}

MainCamera* TargetPlayerTool::FindCamera() {
    // The scene's own camera holder; a scene without one (a test, a tool) gets no stray holder.
    if (!camera)
        if (Scene* scene = Scene::ActiveOrNull()) camera = scene->FindObjectOfType<MainCamera>(true);
    return camera.Get();
}
