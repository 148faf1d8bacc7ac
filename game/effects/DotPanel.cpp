/*
 * Keeps the icons of one actor's effects in a centred row above it. Attach binds the panel to its
 * actor and to that actor's death; after that, adding or removing an icon lays the whole row out
 * again. On death the panel asks DotProcessing to remove it, so the service's list and the object
 * go together.
 */
#include "game/effects/DotPanel.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/FollowObject.h"
#include "game/effects/DotProcessing.h"
#include "game/entities/Person.h"

namespace {
constexpr float AboveHead = 0.75f;  // world units over the top of the picture
}

void DotPanel::Attach(VexCore::Person& person) {
    if (auto* follower = GetComponent<FollowObject>()) {
        follower->FollowTo(person);
        follower->SetOffset(0, AboveHead);
        // Places the panel at once instead of waiting for the follower's own next update.
        follower->UpdatePosition();
    }
    owner = &person;
    _dieConnection = person.statusList.OnDie.Connect(this, &DotPanel::OwnerDie);
}

VexCore::Person* DotPanel::Owner() const { return owner.Get(); }

Transform* DotPanel::Root() const { return root ? root.Get() : &transform(); }

bool DotPanel::HasImage(const VexCore::Status& status) const {
    // Compares addresses, not values: two modifiers with equal contents each get an icon, while a
    // copy of a listed one is not found.
    return std::any_of(stats.begin(), stats.end(), [&](const auto& entry) { return entry.first == &status; });
}

bool DotPanel::AddImage(const VexCore::Status& status, GameObject& icon) {
    if (HasImage(status)) {
        // The panel takes charge of the icon in either case, so the caller must not use it after a
        // false result.
        GameObject::Destroy(&icon);
        return false;
    }
    icon.transform().SetParent(Root(), false);
    stats.emplace_back(&status, &icon);
    LayOut();
    return true;
}

void DotPanel::RemoveImage(const VexCore::Status& status) {
    const auto it = std::find_if(stats.begin(), stats.end(), [&](const auto& entry) { return entry.first == &status; });
    if (it == stats.end()) return;
    if (GameObject* icon = it->second.Get()) GameObject::Destroy(icon);
    stats.erase(it);
    LayOut();
}

void DotPanel::LayOut() {
    // Three icons start at -0.4 and sit at -0.4, 0 and 0.4; two sit at -0.2 and 0.2. With no icons
    // the loop does not run and this value goes unused.
    const float first = -IconSpacing * static_cast<float>(stats.size() - 1) / 2;
    for (std::size_t i = 0; i < stats.size(); ++i)
        if (GameObject* icon = stats[i].second.Get())
            icon->transform().SetLocalPosition({first + IconSpacing * static_cast<float>(i), 0, 0});
}

void DotPanel::OwnerDie() { DotProcessing::RemoveDotPanel(*this); }

void DotPanel::OnDisable() { _dieConnection.Reset(); }

const FieldTable& DotPanel::Fields() const {
    static const FieldTable table{Field::Of<&DotPanel::root>("root")};
    return table;
}
