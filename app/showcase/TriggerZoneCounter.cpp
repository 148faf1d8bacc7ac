/*
 * Turns trigger events into two running numbers and repaints the sprite after each event.
 */
#include "app/showcase/TriggerZoneCounter.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void TriggerZoneCounter::OnTriggerEnter2D(Collider2D& /*other*/) {
    ++_inside;
    ++_entered;
    Show();
}

void TriggerZoneCounter::OnTriggerExit2D(Collider2D& /*other*/) {
    // An exit without a counted entry must not push the count below zero.
    if (_inside > 0) --_inside;
    Show();
}

void TriggerZoneCounter::Show() {
    if (auto* sprite = GetComponent<SpriteRenderer>())
        sprite->SetColor(_inside > 0 ? Color{0.35f, 0.95f, 0.45f, 0.55f} : Color{1.f, 0.85f, 0.3f, 0.35f});
}
