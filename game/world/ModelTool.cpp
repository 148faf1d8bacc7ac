#include "game/world/ModelTool.h"

#include "game/entities/PersonConst.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/items/Item.h"
#include "game/persistence/LoadSave.h"
#include "game/rewards/Speeder.h"

void ModelTool::Awake() { Load(); }

void ModelTool::OnFocus(bool focus) {
    if (!focus) Save();
}

SaveOutcome ModelTool::Load() {
    if (!heroModel && PersonConst::HeroData) heroModel = BuildUnit(PersonConst::HeroData);
    // A save replaces the starting items; without one (or with an unreadable one) they stay.
    return heroModel ? LoadSave::Load(*heroModel) : SaveOutcome::Missing();
}

SaveOutcome ModelTool::Save() {
    if (Speeder* speeder = Speeder::TryInstance()) speeder->SaveBuff();
    return heroModel ? LoadSave::Save(*heroModel) : SaveOutcome::Missing();
}

std::shared_ptr<ModelTool::UnitModel> ModelTool::GetModel(const PersonData* data) {
    if (!data || !Ext::IsHero(*data)) return BuildUnit(data);
    // A hero met before any hero definition was bound (no hero in the catalogue at wake-up)
    // still gets the one model, made from its own definition.
    if (!heroModel) heroModel = BuildUnit(data);
    return heroModel;
}

std::shared_ptr<ModelTool::UnitModel> ModelTool::BuildUnit(const PersonData* data) {
    auto model = std::make_shared<UnitModel>();
    if (data)
        for (const std::shared_ptr<Item>& item : data->items) model->inventory->addItem(item->Copy());
    model->ResetVars();
    return model;
}
