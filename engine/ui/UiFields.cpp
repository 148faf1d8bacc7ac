/*
 * Converts authored JSON values into sprite and rectangle references, reporting an unknown sprite
 * as an error of the field that named it.
 */
#include "engine/ui/UiFields.h"

#include "engine/core/FieldTable.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace UiFields {
void ReadSprite(const Field& field, const nlohmann::json& value, std::shared_ptr<const Sprite>& out, TemplateReader&) {
    const std::string name = field.ValueAs<std::string>(value);
    if (name.empty()) {
        out.reset();
        return;
    }
    auto sprite = SpriteLibrary::Default().Find(name);
    // Thrown before `out` is assigned, so a failed lookup leaves the earlier sprite in place.
    if (!sprite) throw field.Error("no sprite \"" + name + "\"");
    out = std::move(sprite);
}

void ReadRect(const Field& field, const nlohmann::json& value, Ref<RectTransform>& out, TemplateReader& reader) {
    out = &RectTransform::Of(FieldDetail::ObjectAt(field, value, reader));
}
}  // namespace UiFields
