/*
 * Picks a sprite at random when the component awakes and may mirror it. ReadSprites fills the list
 * from template data, which has to happen before Awake, as the choice is made once there.
 */
#include "game/ui/hud/RandomSprite.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFields.h"
#include "game/frame/Ext.h"
#include "game/frame/VexUtils.h"

namespace {
void ReadSprites(const Field& field, const nlohmann::json& value, std::vector<std::shared_ptr<const Sprite>>& out,
                 TemplateReader& reader) {
    if (!value.is_array()) throw field.Error("must be a list of sprite names");
    // The template's list replaces what was there and does not add to it.
    out.clear();
    for (const nlohmann::json& name : value) {
        std::shared_ptr<const Sprite> sprite;
        UiFields::ReadSprite(field, name, sprite, reader);
        out.push_back(std::move(sprite));
    }
}
}  // namespace

void RandomSprite::Awake() {
    _collider = GetComponent<BoxCollider2D>();
    // The true argument also accepts a renderer on an inactive child.
    _viewRenderer = GetComponentInChildren<SpriteRenderer>(true);
    SpriteRenderer* view = _viewRenderer.Get();
    if (!view) return;
    view->SetSprite(Ext::RandomItem(sprites));
    // The flip is only ever switched on: when the draw fails, or randomFlipX is off, the renderer
    // keeps the flip it already had.
    if (randomFlipX && VexUtils::RandomBool()) view->SetFlipX(true);
}

const FieldTable& RandomSprite::Fields() const {
    static const FieldTable table{Field::With<&RandomSprite::sprites, ReadSprites>("sprites", FieldKind::List),
                                  Field::Of<&RandomSprite::randomFlipX>("randomFlipX")};
    return table;
}

SpriteRenderer* RandomSprite::ViewRenderer() const { return _viewRenderer.Get(); }
