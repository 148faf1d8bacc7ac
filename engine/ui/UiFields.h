#pragma once
// Reading rules of the user interface's authored fields, for the components' field tables: sprites
// by their full name in the default sprite library, and layout rectangles of the same template by
// path.

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

class Field;
class RectTransform;
class TemplateReader;

namespace UiFields {
// A sprite by full name ("ui/panel"); "" is none, and an unknown name throws FieldError.
void ReadSprite(const Field& field, const nlohmann::json& value, std::shared_ptr<const Sprite>& out, TemplateReader& reader);
// The element at the path that the value names; its RectTransform is added when it has none yet
// (an image's is otherwise added only when the tree wakes).
void ReadRect(const Field& field, const nlohmann::json& value, Ref<RectTransform>& out, TemplateReader& reader);
}  // namespace UiFields
