#include "game/ui/crafting/PinArrow.h"

#include "engine/core/GameObject.h"
#include "game/items/AttachRecipeManager.h"

void PinArrow::Awake() {
    _view = transform().Find("view");
    if (AttachRecipeManager* guide = AttachRecipeManager::TryInstance()) guide->SetPinArrow(this);
}
