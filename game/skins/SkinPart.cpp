/*
 * Swaps the equipment visual worn on one anchor of an actor's body. Set removes the current visual
 * through Reset, instantiates the new template under the anchor and remembers its Skin, which is
 * the handle Reset later uses to destroy the whole copy.
 */
#include "game/skins/SkinPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skins/Skin.h"

SkinPart::SkinPart(Transform& anchor, SpriteRenderer* anchorRenderer) : part(&anchor), partRenderer(anchorRenderer) {}

Transform* SkinPart::Part() const { return part.Get(); }

Skin* SkinPart::Worn() const { return skin.Get(); }

void SkinPart::Set(const std::string& visualTemplate) {
    Transform* anchor = part.Get();
    if (visualTemplate.empty() || !anchor) return;
    // Runs before the new copy is made, so a template that yields no object leaves the anchor
    // bare.
    Reset();
    GameObject* copy = TemplateLibrary::Default().Instantiate(visualTemplate, anchor);
    if (!copy) return;
    copy->transform().SetLocalPosition({0, 0, 0});
    // Visuals authored as a plain picture get their Skin here.
    Skin* worn = copy->GetComponent<Skin>();
    if (!worn) worn = copy->AddComponent<Skin>();
    skin = worn;
    // An anchor without its own renderer leaves the visual's authored sorting order alone; a body
    // at order 4 puts it at 5.
    if (SpriteRenderer* body = partRenderer.Get()) worn->SetSortingOrder(body->SortingOrder() + 1);
}

void SkinPart::Reset() {
    if (Skin* worn = skin.Get()) GameObject::Destroy(worn->gameObject());
    skin = nullptr;
}
