#include "game/combat/BlinkFX.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void BlinkFX::Awake() {
    std::vector<SpriteRenderer*> renderers;
    gameObject().GetComponentsInChildren(renderers, true);
    _renderers.assign(renderers.begin(), renderers.end());
}

void BlinkFX::Update() {
    if (_blinkTimer) _blinkTimer->Update();
}

void BlinkFX::Blink(Color color, float limit) {
    for (const Ref<SpriteRenderer>& ref : _renderers)
        if (SpriteRenderer* renderer = ref.Get()) {
            renderer->SetMaterialColor(colorKey, color);
            renderer->SetMaterialFloat(limitKey, limit);
        }
}

void BlinkFX::Blink(Color color, float time, float limit) {
    _blinkTimer = std::make_unique<Timer>(time, [this] { EndBlink(); }, false, true);
    Blink(color, limit);
}

void BlinkFX::EndBlink() {
    Blink(Color::Clear(), 0);
    // Stops the repeating timer so that the blink ends once; the component goes at the end of
    // the frame.
    _blinkTimer->SetPaused(true);
    GameObject::Destroy(this);
}
