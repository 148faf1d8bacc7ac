#pragma once
// Reading the user interface's authored fields: enumerations by value or by name, sprites by
// their full name in the default sprite library, and components of the same template by path.

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"

class RectTransform;

namespace UiFields {
// An enumeration given as its number or as one of `names` (index = value). Returns whether the
// field was there; an unknown name or a number out of range throws FieldError.
bool ReadEnumIndex(const nlohmann::json& fields, const char* key, std::initializer_list<std::string_view> names,
                   int& out);

template <class E>
bool ReadEnum(const nlohmann::json& fields, const char* key, std::initializer_list<std::string_view> names, E& out) {
    int value = static_cast<int>(out);
    if (!ReadEnumIndex(fields, key, names, value)) return false;
    out = static_cast<E>(value);
    return true;
}

// A sprite by full name ("ui/panel"); an unknown name throws FieldError.
bool ReadSprite(const nlohmann::json& fields, const char* key, std::shared_ptr<const Sprite>& out);

// A component of type T on the object at the path (below the clone's root) that the field names.
template <class T>
bool ReadComponent(const nlohmann::json& fields, const char* key, TemplateReader& reader, Ref<T>& out) {
    std::string path;
    if (!Fields::Read(fields, key, path)) return false;
    try {
        out = &reader.ComponentAt<T>(path);
    } catch (const FieldError& e) {
        throw FieldError(std::string("field \"") + key + "\": " + e.what());
    }
    return true;
}
// The element at the path that the field names; its RectTransform is added when it has none yet
// (an image's is otherwise added only when the tree wakes).
bool ReadRect(const nlohmann::json& fields, const char* key, TemplateReader& reader, Ref<RectTransform>& out);
}  // namespace UiFields
