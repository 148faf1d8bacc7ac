/*
 * Sizes a sprite to the width of its actor and tints it with the team colour.
 */
#include "game/combat/TeamIndicator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/entities/Person.h"
#include "game/frame/VexUtils.h"

void TeamIndicator::Awake() {
    _spriteRenderer = GetComponent<SpriteRenderer>();
    _person = GetComponentInParent<VexCore::Person>();
}

void TeamIndicator::Start() {
    VexCore::Person* person = _person.Get();
    if (!person) return;
    const float w = person->Bounds().size.x;
    // A width of 0.8 gives a scale of 4 by 2.
    transform().SetLocalScale({5 * w, 2.5f * w, 0});
}

void TeamIndicator::SetTeam(int team) {
    // Looked up before the renderer check, so an unknown team throws even without a renderer.
    const Color color = VexUtils::TeamColor(team);
    if (SpriteRenderer* renderer = _spriteRenderer.Get()) renderer->SetColor(color);
}
