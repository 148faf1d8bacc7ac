#pragma once
// A projectile: an entity with its own stats, made from an ammunition definition (type bullet).
// It takes damage, knockback, gathering power and team from whoever fired it, flies straight at
// its speed, hits the first enemy it touches, loses one health per enemy hit, dies on walls and
// goes back to the pool when it dies or its lifetime runs out.

#include "engine/core/Connection.h"
#include "engine/core/Math.h"
#include "game/entities/Entity.h"
#include "game/frame/Timer.h"

class ItemData;
class GameObject;
namespace VexCore {
class Person;
}

class Bullet : public Entity {
public:
    const IEntityData* EntityData() const override;

    virtual void ProcessCollision(GameObject& other);
    virtual void HitEnemy(VexCore::Person& enemy);
    virtual void Run();
    virtual void OnEnemyDamage(VexCore::Person& enemy) { (void)enemy; }
    void OnEnable() override;
    void OnDisable() override;
    virtual void Init(Entity* shooter, const ItemData* data);
    virtual void LifeTimerFinish();
    virtual void Release();
    virtual void Pause();
    virtual void Resume();

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnCollisionEnter2D(const Collision2D& collision) override;
    const FieldTable& Fields() const override;

    void SetCreator(Entity* creator);
    void ResetBullet();
    Vector2 Direction() const { return dir; }
    // Stores the direction and turns the object's right axis to it.
    void SetDirection(Vector2 value);
    void Destructible(bool val) { destructible = val; }
    const ItemData* Data() const { return _data; }

    float lifeTime = 3;
    Vector2 dir{0, 1};
    bool destructible = true;
    std::unique_ptr<Timer> lifeTimeTimer;

protected:
    const ItemData* _data = nullptr;

private:
    Connection _dieConnection;  // to the own status list's death, while enabled
};
