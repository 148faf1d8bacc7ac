#pragma once
// A bullet of a converging fan: it flies to its end point (where the weapon stood when it fired)
// and goes back to the pool once within 0.1 units of it.

#include "game/combat/Bullet.h"

class HumanoidBullet : public Bullet {
public:
    static constexpr float ArriveDistance = 0.1f;  // world units

    void Update() override;

    Vector2 EndPoint() const { return _endPoint; }
    void SetEndPoint(Vector2 point) { _endPoint = point; }

private:
    Vector2 _endPoint{};
};
