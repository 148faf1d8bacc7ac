/*
 * Collects references to the scene's window layer through its field table and offers itself to the
 * window manager in Awake. If the manager does not exist yet, nothing is lost, because its own
 * Awake searches the scene for this object.
 */
#include "game/ui/windows/SceneContext.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "game/ui/dialogs/BuyDialogWindow.h"
#include "game/ui/dialogs/DialogWindow.h"
#include "game/ui/dialogs/VideoDialogWindow.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/windows/AllStatsUI.h"
#include "game/ui/windows/BlackQuad.h"
#include "game/ui/windows/UIEventListener.h"

void SceneContext::Awake() {
    // The HUD is built by its own template before the window layer, so a layer that names none
    // takes the scene's.
    if (!hud)
        if (HUD* sceneHud = HUD::InScene()) hud = &sceneHud->gameObject();
    // Comes after the HUD lookup because Register copies hud into the manager; a HUD found later
    // would not reach it.
    if (UIEventListener* windows = UIEventListener::TryInstance()) windows->Register(*this);
}

// The table is static and shared by all instances, since its entries name members and not the
// values of one object. A new window needs a member, an entry here and a row in
// UIEventListener::Register: without the entry the template cannot set it, and without the row it
// cannot be opened by id.
const FieldTable& SceneContext::Fields() const {
    static const FieldTable table{
        Field::Of<&SceneContext::blackQuad>("blackQuad"),
        Field::Of<&SceneContext::hud>("hud"),
        Field::Of<&SceneContext::inventoryWindow>("inventoryWindow"),
        Field::Of<&SceneContext::craftWindow>("craftWindow"),
        Field::Of<&SceneContext::mapWindow>("mapWindow"),
        Field::Of<&SceneContext::gemsShopWindow>("gemsShopWindow"),
        Field::Of<&SceneContext::allStatsWindow>("allStatsWindow"),
        Field::Of<&SceneContext::deathWindow>("deathWindow"),
        Field::Of<&SceneContext::itemInfoWindow>("itemInfoWindow"),
        Field::Of<&SceneContext::craftItemWindow>("craftItemWindow"),
        Field::Of<&SceneContext::skinWindow>("skinWindow"),
        Field::Of<&SceneContext::settingsWindow>("settingsWindow"),
        Field::Of<&SceneContext::ratingWindow>("ratingWindow"),
        Field::Of<&SceneContext::rewardWindow>("rewardWindow"),
        Field::Of<&SceneContext::buyDialogWindow>("buyDialogWindow"),
        Field::Of<&SceneContext::dialogWindow>("dialogWindow"),
        Field::Of<&SceneContext::videoDialogWindow>("videoDialogWindow"),
        Field::Of<&SceneContext::confidentialityWindow>("confidentialityWindow"),
        Field::Of<&SceneContext::shopWindow>("shopWindow"),
        Field::Of<&SceneContext::pauseWindow>("pauseWindow"),
    };
    return table;
}
