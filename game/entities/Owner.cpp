#include "game/entities/Owner.h"

#include "engine/core/GameObject.h"
#include "game/entities/Person.h"

void Owner::Awake() {
    VexCore::Person* minion = GetComponent<VexCore::Person>();
    _minion = minion;
    if (!minion) return;
    _defaultTeam = minion->statusList.Team();
    minion->canDropLoot = false;
}

void Owner::SetOwner(VexCore::Person* owner) {
    _owner = owner;
    VexCore::Person* minion = _minion.Get();
    if (!minion) return;
    minion->SetOwner(owner);
    if (owner) minion->SetTeam(owner->statusList.Team());
}

VexCore::Person* Owner::GetOwner() const { return _owner.Get(); }

void Owner::RemoveOwner() {
    if (VexCore::Person* minion = _minion.Get()) {
        minion->SetTeam(_defaultTeam);
        minion->SetOwner(nullptr);
    }
    _owner.Reset();
    GameObject::Destroy(this);
}
