/*
 * Combines the graphic's own colour, its tint and the group opacity into the drawn colour, finds
 * the root canvas through the transform tree, and leaves rectangle hit tests to RectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/FieldTable.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

Color Graphic::DrawColor(float alpha) const {
    return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * alpha};
}

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::GetCanvas() const {
    Canvas* found = nullptr;
    // The walk starts at the graphic's own object and goes on past the first match, so with nested
    // canvases the outermost one wins. Without any canvas the result stays nullptr.
    for (const Transform* t = &transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject().GetComponent<Canvas>()) found = canvas;
    return found;
}

bool Graphic::IsRaycastHit(Vector2 screenPoint) const { return rectTransform().ContainsScreenPoint(screenPoint); }

const std::shared_ptr<Texture>& Graphic::WhiteTexture() {
    static const std::shared_ptr<Texture> white =
        std::make_shared<Texture>("ui/white", 1, 1, std::vector<std::uint32_t>{0xFFFFFFFFu});
    return white;
}

void Graphic::Awake() { RectTransform::Of(gameObject()); }

const FieldTable& Graphic::Fields() const {
    static const FieldTable table{Field::Of<&Graphic::_color>("color"), Field::Of<&Graphic::_raycastTarget>("raycastTarget")};
    return table;
}
