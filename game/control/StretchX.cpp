/*
 * Copies size into the sprite and the collider each LateUpdate, once Awake has taken the starting
 * size and the rest height from the collider.
 */
#include "game/control/StretchX.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

void StretchX::Reset() { size = _normalSize; }

void StretchX::Awake() {
    _sprite = GetComponent<SpriteRenderer>();
    _box = GetComponent<BoxCollider2D>();
    if (BoxCollider2D* box = _box.Get()) size = box->Size();
    _normalSize = {0.5f, size.y};
}

void StretchX::LateUpdate() {
    size.x = std::max(size.x, 0.f);
    if (SpriteRenderer* sprite = _sprite.Get()) sprite->SetDrawSize({size.x, sprite->LocalSize().y});
    if (BoxCollider2D* box = _box.Get()) {
        // Half the length as offset keeps the left edge at the origin: length 3 gives offset 1.5,
        // spanning 0 to 3.
        box->SetOffset({size.x / 2, 0});
        box->SetSize(size);
    }
}
