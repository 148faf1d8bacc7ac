/*
 * Makes the craft button pulse while something can be crafted. The CanCraft event picks the state
 * through SetTrigger, and Update draws that state each frame from _phase. Animator and Graphic are
 * both optional, and the scale changes without either.
 */
#include "game/ui/crafting/CraftButton.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "game/frame/EventManager.h"

namespace {
constexpr Color AlarmTint{1, 0.86f, 0.45f, 1};
}

void CraftButton::Awake() {
    _animator = GetComponent<Animator>();
    _graphic = GetComponent<Graphic>();
}

void CraftButton::OnEnable() { _canCraftConnection = EventManager::Connect<Events::CanCraft>(this); }

void CraftButton::OnDisable() { _canCraftConnection = {}; }

void CraftButton::OnEvent(Events::CanCraft e) { SetTrigger(e.Value ? AlarmTrigger : IdleTrigger); }

void CraftButton::SetTrigger(const char* trigger) {
    if (Animator* animator = _animator.Get()) animator->SetTrigger(trigger);
    // A repeated signal still reaches the animator but leaves _phase alone, so the pulse doesn't
    // jump back to its start.
    if (_state == trigger) return;
    _state = trigger;
    _phase = 0;
}

void CraftButton::Update() {
    Graphic* graphic = _graphic.Get();
    if (_state != AlarmTrigger) {
        // Set on every idle frame, so a pulse cut off halfway leaves no swollen size or tint
        // behind.
        transform().SetLocalScale({1, 1, 1});
        if (graphic) graphic->SetColor(Color::White());
        return;
    }
    // _phase wraps within 0 to 1, one unit per pulse; the remainder is kept, so late frames don't
    // slow the rhythm.
    _phase = std::fmod(_phase + Time::UnscaledDeltaTime() / PulseSeconds, 1.f);
    // 0 at the start of a pulse, 1 at its top, back to 0.
    const float swell = 0.5f - 0.5f * std::cos(_phase * 2 * 3.14159265f);
    // At _phase 0.25 swell is 0.5 and the scale 1.07; at 0.5 swell is 1 and the scale reaches
    // 1.14.
    const float scale = 1 + PulseScale * swell;
    transform().SetLocalScale({scale, scale, 1});
    if (graphic) graphic->SetColor(Color::Lerp(Color::White(), AlarmTint, swell));
}
