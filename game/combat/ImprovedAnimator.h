#pragma once
// Wraps the animation controller on the same object: per-state playback speeds (the attack state
// plays at the speed that makes it last one attack period), the attack and death triggers, and
// the clip look-ups weapons need.

#include <string>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class Animator;
struct AnimationClip;
class AnimationEventHandler;

class ImprovedAnimator : public Component {
public:
    void Awake() override;   // finds the controller and the relay; keeps state on disable
    void Update() override;  // applies SpeedMap to the current state (1 without an entry)

    void Attack(float speed);
    void Die();
    bool IsPlaying(int hash) const;
    bool AttackPlaying() const;
    void SetAnimationSpeed(int animationHash, float speed);
    void SetSpeedParamater(float val);
    void SetAttackTypeParameter(int type);
    void SetTrigger(const std::string& trigger);
    const AnimationClip* GetClip(const std::string& pref) const;
    float GetClipLength(const std::string& pref) const;
    bool HasAttackEvent() const;
    void SetKeepAnimatorControllerStateOnDisable(bool keep);
    int CurrentAnimationHash() const;

    Animator* GetAnimator() const;
    // The relay on the same object, or nullptr.
    AnimationEventHandler* EventHandler() const;

    std::unordered_map<int, float> SpeedMap;

private:
    Ref<Animator> _animator;
    Ref<AnimationEventHandler> _animationEventHandler;
};
