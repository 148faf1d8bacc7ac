#include "game/combat/hero/SummonStaff.h"

#include <algorithm>
#include <array>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/entities/Owner.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"
#include "game/items/Inventory.h"
#include "game/items/ItemConst.h"
#include "game/items/ItemCount.h"
#include "game/items/ItemData.h"
#include "game/entities/UnitModel.h"
#include "game/ui/hud/PopUpProcessor.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"
#include "game/world/ModelTool.h"
#include "game/world/PetSpawner.h"

using VexCore::Person;

namespace {

// "personToSummon": the name of an actor definition of the catalogue. A template read without a
// catalogue (the content check's own pass over the templates) cannot resolve it and keeps none;
// the game reads weapons with its catalogue loaded, where an unknown name is an error.
void ReadPersonToSummon(const Field& field, const nlohmann::json& value, const PersonData*& member, TemplateReader&) {
    const auto name = field.ValueAs<std::string>(value);
    FabricDataTool* catalogue = FabricDataTool::TryInstance();
    if (!catalogue) return;
    for (const auto& person : catalogue->persons)
        if (person->name == name) {
            member = person.get();
            return;
        }
    throw field.Error("no actor definition \"" + name + "\"");
}

Inventory* HeroInventory() {
    ModelTool* models = ModelTool::TryInstance();
    const auto model = models ? models->HeroModel() : nullptr;
    return model ? model->inventory.get() : nullptr;
}

}  // namespace

const FieldTable& SummonStaff::Fields() const {
    static const FieldTable table{
        Weapon::Fields(),
        {Field::With<&SummonStaff::PersonToSummon, ReadPersonToSummon>("personToSummon", FieldKind::Text)}};
    return table;
}

void SummonStaff::useLogic(Person& wielder) {
    (void)wielder;
    Summon();
}

Person* SummonStaff::Summon() {
    Person* wielder = owner.Get();
    if (!wielder || !PersonToSummon) return nullptr;
    Person* summon = nullptr;
    // In this order: a gem is only taken when there is room.
    if (CanSummon() && CheckBuySummon()) summon = CreateSummon(*wielder);
    if (Ext::IsHero(*wielder)) PullBackStrays(*wielder);
    return summon;
}

Person* SummonStaff::CreateSummon(Person& wielder) {
    GoFabric* fabric = GoFabric::TryInstance();
    if (!fabric) return nullptr;
    ::Transform* parent = PetSpawner::Transform();
    if (!parent) parent = fabric->LevelRoot();
    Person* summon = fabric->createPerson<Person>(PersonToSummon, parent);
    if (!summon) return nullptr;
    summon->transform().SetPosition(wielder.transform().Position());
    summon->SetTeam(wielder.statusList.Team());
    // The staff may be gone (unequipped) when the summon dies; the wielder must still forget it.
    summon->OnDie().Add([staff = Ref<SummonStaff>(this), master = Ref<Person>(&wielder), minion = Ref<Person>(summon)] {
        Person* s = minion.Get();
        if (!s) return;
        if (SummonStaff* alive = staff.Get()) alive->OnRemoveSummon(*s);
        else if (Person* m = master.Get()) m->RemoveSummon(s);
    });
    summon->gameObject().AddComponent<::Owner>()->SetOwner(&wielder);
    // The hero's helpers stay on while it walks away from them; others may be culled.
    summon->canCullingSetActive = !Ext::IsHero(wielder);
    ++_summoned;
    OnAddSummon(*summon);
    return summon;
}

void SummonStaff::PullBackStrays(Person& wielder) {
    for (const Ref<Person>& ref : wielder.summons) {
        Person* summon = ref.Get();
        if (!summon || summon->IsDie()) continue;
        if (Ext::DistanceTo(*summon, wielder) > StrayDistance)
            VexUtils::DragForce(wielder.transform(), *summon, PullBackSeconds);
    }
}

void SummonStaff::OnAddSummon(Person& summon) {
    if (Person* wielder = owner.Get()) wielder->AddSummon(&summon);
}

void SummonStaff::OnRemoveSummon(Person& summon) {
    if (Person* wielder = owner.Get()) wielder->RemoveSummon(&summon);
}

bool SummonStaff::CanSummon() {
    Person* wielder = owner.Get();
    if (!wielder) return false;
    // A summon destroyed without dying (its level unloaded) would hold its place for ever.
    std::erase_if(wielder->summons, [](const Ref<Person>& summon) { return !summon; });
    if (wielder->CanSummon()) return true;
    Refuse("Max summons!");
    return false;
}

bool SummonStaff::CheckBuySummon() {
    Inventory* inventory = HeroInventory();
    const std::array cost{ItemCount(ItemConst::GemstoneData, 1)};
    if (!ItemConst::GemstoneData || !inventory || !inventory->hasItems(cost)) {
        Refuse("No gems!");
        return false;
    }
    inventory->consumeItemList(cost);
    if (GoFabric* fabric = GoFabric::TryInstance())
        if (const Person* wielder = owner.Get())
            fabric->PopUpImage(Ext::Vector2D(wielder->transform().Position()), "-1", Color::White(),
                               ItemConst::GemstoneData->icon, PopUpSeconds);
    PopUpWas = false;
    _shownRefusal.clear();
    return true;
}

void SummonStaff::Refuse(const std::string& text) {
    if (PopUpWas && _shownRefusal == text) return;
    PopUpWas = true;
    _shownRefusal = text;
    const Person* wielder = owner.Get();
    PopUpProcessor* popUps = PopUpProcessor::TryInstance();
    if (!wielder || !popUps) return;
    popUps->Create(PopUpId(), Ext::Vector2D(wielder->transform().Position()), text, Color::Red(), PopUpSeconds);
}

std::string SummonStaff::PopUpId() const { return gameObject().Name(); }
