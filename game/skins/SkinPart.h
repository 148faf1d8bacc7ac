#pragma once
// One anchor of an actor's body that can wear an equipment visual: the anchor, its own sprite
// renderer (the body part, if it has one) and the visual it wears now.

#include <string>

#include "engine/core/Ref.h"

class Skin;
class SpriteRenderer;
class Transform;

class SkinPart {
public:
    SkinPart(Transform& anchor, SpriteRenderer* anchorRenderer);

    // Puts a copy of the template on the anchor, in place of the one it wore; nothing for an
    // empty template name. Drawn one order above the anchor's own renderer.
    void Set(const std::string& visualTemplate);
    // Takes the visual off.
    void Reset();

    Transform* Part() const;
    Skin* Worn() const;

private:
    Ref<Transform> part;
    Ref<SpriteRenderer> partRenderer;
    Ref<Skin> skin;
};
