// The helpers of Ext that take entities and persons.
#include "game/frame/Ext.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Entity.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/entities/PersonType.h"
#include "game/entities/StatusList.h"

// Runs between the centres of the collision shapes, not the objects' positions; an entity without
// a collider counts as a point at its position.
Vector3 Ext::DirectionTo(const Entity& from, const Entity& to) {
    return DirectionTo(from.Bounds().center, to.Bounds().center);
}

float Ext::DistanceTo(const Entity& from, const Entity& to) {
    return DistanceTo(from.Bounds().center, to.Bounds().center);
}

// The reach is a circle around the centre of `you`, tested against the whole box of `other`. With
// a reach of 3, a target centred 4 away and 2.5 wide is hit, as its near edge lies at 2.75.
bool Ext::IntersectAtkDst(const VexCore::Person& you, const VexCore::Person& other) {
    return IntersectCircleAndBounds(Vector2D(you.Bounds().center), you.statusList.AtkDst(), other.Bounds());
}

bool Ext::AnotherTeam(const StatusList& statusList, const VexCore::Person& foe) {
    return statusList.Team() != foe.statusList.Team();
}

// A person without a definition is no hero; the null test must come first, before the dereference.
bool Ext::IsHero(const VexCore::Person& person) { return person.Data() && IsHero(*person.Data()); }

bool Ext::IsHero(const PersonData& data) { return ContainsOneOrMore(data.type, {PersonType::hero}); }

// The order of Priority decides, not that of `types`: a tree listed before miniboss still gives
// miniboss. Kinds outside the table, such as hero, and an empty list give "monster".
std::string Ext::GetMainType(const std::vector<PersonType>& types) {
    static constexpr std::array Priority{PersonType::miniboss, PersonType::epicboss, PersonType::tree,
                                          PersonType::stone,    PersonType::animal,   PersonType::fishing};
    for (PersonType type : Priority)
        if (std::find(types.begin(), types.end(), type) != types.end()) return PersonTypeName(type);
    return "monster";
}

// Each name ends with a line break, the last one too; no conditions give an empty text.
std::string Ext::PrintConditions(const VexCore::Person& person) {
    std::string text;
    for (const auto& condition : person.attackCondition) text += VexCore::StatusTypeName(condition->type) + "\n";
    return text;
}

Bounds Ext::GetBounds(const Transform& view) {
    std::vector<SpriteRenderer*> renderers;
    view.gameObject().GetComponentsInChildren(renderers);
    Bounds bounds;
    bool any = false;
    for (const SpriteRenderer* renderer : renderers) {
        if (!renderer->Enabled()) continue;
        // The first enabled renderer replaces the default box instead of growing it, which would
        // keep that box's own point in the result. With none enabled, the default box is returned.
        if (!any) {
            bounds = renderer->GetBounds();
            any = true;
        } else {
            bounds.Encapsulate(renderer->GetBounds());
        }
    }
    return bounds;
}
