/*
 * Collects enemy bullets that touch the holder and ties them to its owner. A trigger contact leads
 * through OnTriggerEnter2D to AddBullet, which puts the bullet on the ring layout, and Update then
 * keeps turning it. These methods share the bullet list, whose size the callback reports after an
 * add or a clear. Catching and turning need an owner, so SetOwner comes first.
 */
#include "game/combat/BulletHolder.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/Bullet.h"
#include "game/control/FollowObject.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"
#include "game/world/RoundGameLayout.h"

void BulletHolder::SetOwner(VexCore::Person* owner) {
    _owner = owner;
    if (FollowObject* follower = followObject.Get(); follower && owner) follower->FollowTo(*owner);
}

void BulletHolder::AddBullet(Bullet& bullet) {
    bullets.emplace_back(&bullet);
    if (RoundGameLayout* layout = roundGameLayout.Get()) layout->AddTransform(bullet.transform());
    bullet.SetCreator(_owner.Get());
    bullet.ResetBullet();
    bullet.Pause();
    OnBulletCountChanged(BulletsCount());
}

Bullet* BulletHolder::GetBullet(int i) {
    // A bad index throws, and -1 becomes a huge unsigned value that throws too. The entry stays in
    // the list, so later indices do not shift and the count holds until Clear.
    Bullet* bullet = bullets.at(static_cast<std::size_t>(i)).Get();
    if (bullet) bullet->transform().SetParent(transform().Parent(), true);
    return bullet;
}

void BulletHolder::SetFollowOffset(Vector2 offset) {
    if (FollowObject* follower = followObject.Get()) follower->SetOffset(offset.x, offset.y);
}

void BulletHolder::Clear() {
    bullets.clear();
    OnBulletCountChanged(0);
}

void BulletHolder::Awake() {
    roundGameLayout = GetComponent<RoundGameLayout>();
    followObject = GetComponent<FollowObject>();
}

void BulletHolder::Start() { OnBulletCountChanged(BulletsCount()); }

void BulletHolder::Update() {
    VexCore::Person* owner = _owner.Get();
    if (!owner) return;
    // Each held bullet points away from the owner, ready to be thrown outward.
    for (const Ref<Bullet>& ref : bullets)
        if (Bullet* bullet = ref.Get()) bullet->SetDirection(Ext::DirectionTo(owner->transform(), bullet->transform()));
}

void BulletHolder::OnTriggerEnter2D(Collider2D& other) {
    if (!_active) return;
    VexCore::Person* owner = _owner.Get();
    Bullet* bullet = other.gameObject().GetComponent<Bullet>();
    if (!bullet || !owner || !Ext::AnotherTeam(bullet->statusList, *owner)) return;
    bullet->Pause();
    AddBullet(*bullet);
}
