/*
 * Finds the visual's sprite renderer on first use, keeps it, and hands it the sorting order if
 * there is one.
 */
#include "game/skins/Skin.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

SpriteRenderer* Skin::GetRenderers() {
    if (!spriteRenderer) spriteRenderer = GetComponentInChildren<SpriteRenderer>(true);
    return spriteRenderer.Get();
}

void Skin::SetSortingOrder(int order) {
    if (SpriteRenderer* renderer = GetRenderers()) renderer->SetSortingOrder(order);
}
