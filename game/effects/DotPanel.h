#pragma once
// The row of effect icons over one actor: it follows the actor (0.75 above the top of its
// picture), holds one icon per timed modifier that has one, and removes itself with its owner's
// death. Made from the database's "dotPanel" template, placed beside the actor (under its
// parent, so it does not turn when the actor does).

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/entities/Status.h"

class FollowObject;
class GameObject;
class Transform;
namespace VexCore {
class Person;
}

class DotPanel : public Component {
public:
    static constexpr float IconSpacing = 0.4f;  // world units between icon centres

    void Attach(VexCore::Person& person);
    // Puts `icon` under root for `status`, unless the status has an icon already (then `icon`
    // is destroyed). Returns whether it was added.
    bool AddImage(const VexCore::Status& status, GameObject& icon);
    // Destroys the icon of `status`, if it has one.
    void RemoveImage(const VexCore::Status& status);
    bool HasImage(const VexCore::Status& status) const;
    bool IsEmpty() const { return stats.empty(); }
    std::size_t Count() const { return stats.size(); }
    void OwnerDie();

    VexCore::Person* Owner() const;
    Transform* Root() const;

    void OnDisable() override;
    // Template field: "root" (path of the node the icons go under; the panel itself without one).
    const FieldTable& Fields() const override;

private:
    // Icons side by side, centred over the actor.
    void LayOut();

    Ref<Transform> root;
    Ref<VexCore::Person> owner;
    // Keyed by the modifier's identity; the icons in the order they came.
    std::vector<std::pair<const VexCore::Status*, Ref<GameObject>>> stats;
    Connection _dieConnection;
};
