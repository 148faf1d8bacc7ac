/*
 * Remembers the view's authored offset at Awake, then slides the view along the arrow's local x
 * axis. The direction itself comes from the object's rotation, which is why only x changes here.
 */
#include "game/ui/crafting/PinArrow.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/items/AttachRecipeManager.h"

void PinArrow::Awake() {
    _view = transform().Find("view");
    if (Transform* view = _view.Get()) _restOffset = view->LocalPosition().x;
    if (AttachRecipeManager* guide = AttachRecipeManager::TryInstance()) guide->SetPinArrow(this);
}

void PinArrow::FitToScreen(Vector2 hero, Vector2 target) {
    Transform* view = _view.Get();
    if (!view) return;
    float offset = _restOffset;
    if (const Camera* camera = Camera::Main()) {
        const Vector3 centre = camera->transform().Position();
        const float halfHeight = camera->OrthographicSize() - EdgeMargin;
        const float halfWidth = camera->OrthographicSize() * camera->Aspect() - EdgeMargin;
        const Vector2 d{target.x - hero.x, target.y - hero.y};
        const float length = std::hypot(d.x, d.y);
        // Identical positions give no direction to divide by, and a margin wider than the view
        // leaves no area to fit into; both keep the authored offset.
        if (length > 0 && halfHeight > 0 && halfWidth > 0) {
            const Vector2 u{d.x / length, d.y / length};
            // How far the hero can go along u before it meets the (margin-reduced) screen edge.
            float toEdge = std::numeric_limits<float>::max();
            // The nearest edge wins. From the centre, with half sizes 13 and 7 and u (0.6, 0.8),
            // the sides are 21.7 away and the top 8.75, so toEdge is 8.75.
            if (u.x > 0) toEdge = std::min(toEdge, (centre.x + halfWidth - hero.x) / u.x);
            if (u.x < 0) toEdge = std::min(toEdge, (centre.x - halfWidth - hero.x) / u.x);
            if (u.y > 0) toEdge = std::min(toEdge, (centre.y + halfHeight - hero.y) / u.y);
            if (u.y < 0) toEdge = std::min(toEdge, (centre.y - halfHeight - hero.y) / u.y);
            // The authored offset is the lower limit, even when the hero stands at or past the
            // reduced edge.
            if (length > toEdge) offset = std::max(_restOffset, toEdge);
        }
    }
    const Vector3 at = view->LocalPosition();
    view->SetLocalPosition({offset, at.y, at.z});
}
