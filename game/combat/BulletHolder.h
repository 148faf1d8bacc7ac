#pragma once
// Catches enemy bullets that enter its zone and keeps them circling its owner, turned to its
// side, until they are thrown back (the telekinesis weapon takes them with GetBullet). It sits
// on an object with a trigger collider, a ring layout and a follower that keeps it on its owner.

#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class Bullet;
class FollowObject;
class RoundGameLayout;
namespace VexCore {
class Person;
}

class BulletHolder final : public Component {
public:
    // Stores the owner and makes the follower follow it.
    void SetOwner(VexCore::Person* owner);
    void SetActive(bool active) { _active = active; }

    // Holds the bullet: on the ring, on the owner's side with the owner's damage, a full
    // lifetime, paused.
    void AddBullet(Bullet& bullet);
    // The i-th held bullet, taken off the ring (under the holder's parent, where it is now).
    // Throws std::out_of_range for an index outside the list.
    Bullet* GetBullet(int i);
    int BulletsCount() const { return static_cast<int>(bullets.size()); }
    const std::vector<Ref<Bullet>>& Bullets() const { return bullets; }
    void SetFollowOffset(Vector2 offset);
    // Empties the list; the bullets themselves are not touched.
    void Clear();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;

    std::vector<Ref<Bullet>> bullets;
    // The number of held bullets after each change.
    CallbackList<int> OnBulletCountChanged;

private:
    bool _active = false;
    Ref<VexCore::Person> _owner;
    Ref<RoundGameLayout> roundGameLayout;
    Ref<FollowObject> followObject;
};
