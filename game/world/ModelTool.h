#pragma once
// The models of the actors: the hero's one persistent model (its inventory, deck and run
// counters, which survive the hero's actor, deaths and level changes, and which the save file
// mirrors) and fresh models for every other actor, stocked from its definition.

#include <memory>

#include "game/entities/UnitModel.h"
#include "game/frame/SingletonTool.h"
#include "game/persistence/SaveOutcome.h"

class PersonData;

class ModelTool final : public SingletonTool<ModelTool> {
public:
    using UnitModel = ::UnitModel;

    // Load().
    void Awake() override;
    // Saves when the application loses the focus (quitting counts as losing it).
    void OnFocus(bool focus) override;

    // Builds the hero model from the hero's definition (PersonConst::HeroData) unless it exists,
    // then fills it from the save file ("inventory.dat") when there is one that reads.
    SaveOutcome Load();
    // Writes the hero model to the save file (Missing when there is no hero model to write).
    SaveOutcome Save();

    // The hero's model; null before Load found the hero's definition.
    std::shared_ptr<UnitModel> HeroModel() const { return heroModel; }
    // The hero model for a hero definition, else a new model from BuildUnit.
    std::shared_ptr<UnitModel> GetModel(const PersonData* data);
    // A new model holding copies of the definition's items, in their order, with fresh counters.
    // An empty model for no definition.
    std::shared_ptr<UnitModel> BuildUnit(const PersonData* data);

    std::shared_ptr<UnitModel> heroModel;
};
