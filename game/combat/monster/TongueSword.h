#pragma once
// A frog's tongue: a use shows it and stretches it out to 1.2 times the owner's attack distance,
// holds it a quarter second, and draws it back to its rest length, a whole stretch lasting about
// one attack period. The first actor the tongue touches (through its Blade) once it is at least
// 1 unit long is hit, and the tongue then holds and comes back: one hit per use.

#include "engine/core/Ref.h"
#include "game/combat/MeleeWeapon.h"
#include "game/frame/Limit.h"
#include "game/frame/Timer.h"

class StretchX;

class TongueSword : public MeleeWeapon {
public:
    static constexpr float MinHitLength = 1;  // world units
    static constexpr float HoldSeconds = 0.25f;

    // The ordinary start; the reach from the tongue's rest length to 1.2 x attack distance; no
    // hit allowed; the tongue hidden.
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void useLogic(VexCore::Person& wielder) override;
    void ProcessCollision(GameObject& other) override;
    // Template fields: the weapon's, and "Speed".
    const FieldTable& Fields() const override;
    // The tongue stretches; its picture does not swing.
    AttackPose::Motion AttackMotion() const override { return AttackPose::Motion::None; }

    bool Grow() const { return grow; }
    // Also holds the tongue where it is for HoldSeconds.
    void SetGrow(bool value);
    bool InUse() const { return isUse; }
    float Length() const;
    const Limit& Reach() const { return limit; }
    // Back at rest: short, hidden, ready for the next use.
    void ResetTongue();

    float Speed = 4;

private:
    void Stretch(float dt);
    void ShowTongue(bool show);

    Ref<StretchX> _stretchX;
    Limit limit;
    Timer waitTimer{HoldSeconds, nullptr, false, false};
    bool grow = true;
    bool isUse = false;
    bool _canHit = false;
};
