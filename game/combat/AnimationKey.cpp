/*
 * Hashes the controller names once at static initialisation. Static initialisers in other source
 * files must not read these, as they may still be zero.
 */
#include "game/combat/AnimationKey.h"

#include "engine/anim/Animator.h"

const int AnimationKey::Attack = Animator::StringToHash("Attack");
const int AnimationKey::Speed = Animator::StringToHash("Speed");
const int AnimationKey::Spawn = Animator::StringToHash("Spawn");
const int AnimationKey::Die = Animator::StringToHash("Die");
const int AnimationKey::Walk = Animator::StringToHash("Walk");
const int AnimationKey::Idle = Animator::StringToHash("Idle");
const int AnimationKey::AttackType = Animator::StringToHash("AttackType");
