#pragma once
// A decoration of the world that looks a little different each time: it shows one of its
// sprites, chosen at random when it is created, and with randomFlipX it is mirrored half the
// time.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class BoxCollider2D;
class SpriteRenderer;

class RandomSprite final : public Component {
public:
    // Takes its box collider and the first sprite renderer among its children, then picks.
    void Awake() override;
    // "sprites" (list of sprite names), "randomFlipX" (default true).
    const FieldTable& Fields() const override;
    // Kept for the scene's calls; the collider does not follow the picture.
    void UpdateCollider() {}

    std::vector<std::shared_ptr<const Sprite>> sprites;
    bool randomFlipX = true;

    SpriteRenderer* ViewRenderer() const;

private:
    Ref<SpriteRenderer> _viewRenderer;
    Ref<BoxCollider2D> _collider;
};
