/*
 * Keeps at most one endless scale tween, replaced on each Alarm call and killed with the
 * component.
 */
#include "game/ui/shop/ShopButton.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void ShopButton::Alarm(bool value) {
    _alarm = value;
    if (Animator* animator = GetComponent<Animator>()) animator->SetTrigger(value ? "alarm" : "idle");
    // Killed before the scale is reset; otherwise a pulse stopped at 1.1 would leave the button
    // enlarged.
    _pulse.Kill();
    transform().SetLocalScale({1, 1, 1});
    if (!value) return;
    // Unscaled: the pulse goes on while a window pauses the game.
    _pulse = Tweens::Scale(transform(), 1.15f, 0.45f).SetLoops(-1, LoopType::Yoyo).SetUpdate(true);
}

void ShopButton::OnDestroy() { _pulse.Kill(); }
