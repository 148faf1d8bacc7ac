#include "game/combat/hero/TelekinesisWeapon.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/Bullet.h"
#include "game/combat/BulletHolder.h"
#include "game/entities/Person.h"
#include "game/frame/Ext.h"

using VexCore::Person;

const FieldTable& TelekinesisWeapon::Fields() const {
    static const FieldTable table{Weapon::Fields(), {Field::Of<&TelekinesisWeapon::maxBullets>("maxBullets")}};
    return table;
}

void TelekinesisWeapon::Awake() {
    Weapon::Awake();
    _bulletHolder = GetComponentInChildren<BulletHolder>(true);
    _autoPlaySound = false;
}

void TelekinesisWeapon::SetOwner(Person* wielder) {
    Weapon::SetOwner(wielder);
    BulletHolder* holder = _bulletHolder.Get();
    if (!holder || !wielder) return;
    holder->SetOwner(wielder);
    // Beside the wielder rather than in its hand, so that the ring does not turn with the aim.
    holder->transform().SetParent(wielder->transform().Parent(), true);
    if (const ::Transform* hand = wielder->ShootAnchor(); hand && hand != &wielder->transform())
        holder->SetFollowOffset(Ext::Vector2D(hand->LocalPosition()));
    holder->SetActive(true);
    _deathConnection = wielder->OnDie().Connect([this] { DestroyHolder(); });
}

void TelekinesisWeapon::Update() {
    Weapon::Update();
    if (const BulletHolder* holder = _bulletHolder.Get(); holder && holder->BulletsCount() > maxBullets) Release();
}

void TelekinesisWeapon::Release() {
    BulletHolder* holder = _bulletHolder.Get();
    if (!holder || holder->BulletsCount() == 0) return;
    PlaySound();
    const Person* wielder = owner.Get();
    const Vector3 from = wielder ? wielder->transform().Position() : holder->transform().Position();
    for (int i = 0; i < holder->BulletsCount(); ++i) {
        Bullet* bullet = holder->GetBullet(i);
        if (!bullet) continue;  // released while it was held
        bullet->SetDirection(Ext::Vector2D(bullet->transform().Position() - from).Normalized());
        bullet->Resume();
        bullet->Run();
        ++_thrown;
    }
    holder->Clear();
}

void TelekinesisWeapon::OnUnequip() {
    Release();
    _deathConnection.Reset();
    DestroyHolder();
}

void TelekinesisWeapon::OnDestroy() {
    // The holder lives beside the wielder, not under the weapon: it goes with it however the
    // weapon ends.
    _deathConnection.Reset();
    DestroyHolder();
}

void TelekinesisWeapon::DestroyHolder() {
    BulletHolder* holder = _bulletHolder.Get();
    _bulletHolder = nullptr;
    if (!holder) return;
    // Held bullets are the pool's objects on the ring: they go back to it, not down with the ring.
    for (const Ref<Bullet>& ref : holder->Bullets())
        if (Bullet* bullet = ref.Get()) bullet->Release();
    holder->Clear();
    GameObject::Destroy(&holder->gameObject());
}

BulletHolder* TelekinesisWeapon::Holder() const { return _bulletHolder.Get(); }
