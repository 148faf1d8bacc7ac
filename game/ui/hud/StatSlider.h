#pragma once
// The health bar over a hurt actor (the pooled "HPSlider"). The health-bar service takes one
// from the pool on an actor's first damage step and attaches it; each further step keeps it
// another second; a second without one (or the actor's death) returns it to the pool. Its fill
// shows the actor's side in the team's colour.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "game/frame/Timer.h"

class FollowObject;
class SpriteRenderer;
class SpriteSlider;
namespace VexCore {
class Person;
class Status;
}  // namespace VexCore

class StatSlider final : public Component {
public:
    static constexpr float ShowSeconds = 1.f;

    StatSlider();

    // Finds its slider and its follow component.
    void Awake() override;
    // The show timer runs on the frame's scaled time.
    void Update() override;
    // Forgets the actor: stops listening to it and following it.
    void OnDisable() override;
    // "fill": path of the fill's renderer, which takes the team colour.
    const FieldTable& Fields() const override;

    void Attach(VexCore::Person& person);
    // Another hit: a full second again.
    void OnHit();
    void UpdateHpSlider();
    void UpdateSlider(float current, float max);
    void OnStatusChange(const std::shared_ptr<VexCore::Status>& status);

    VexCore::Person* AttachedPerson() const;
    SpriteSlider* GetSlider() const;
    SpriteRenderer* GetFill() const;
    const Timer& ShowTimer() const { return _showTimer; }

    Ref<SpriteRenderer> fill;

private:
    // The timer ran out: back to the pool, and the actor has no bar any more.
    void Release();

    Ref<SpriteSlider> _slider;
    Ref<VexCore::Person> _person;
    Timer _showTimer;
    Ref<FollowObject> _followObject;
    std::array<Connection, 3> _statusConnections;  // damage steps, added and removed statuses
};
