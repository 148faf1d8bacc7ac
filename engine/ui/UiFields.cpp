#include "engine/ui/UiFields.h"

#include "engine/render/SpriteLibrary.h"
#include "engine/ui/RectTransform.h"

namespace UiFields {
bool ReadEnumIndex(const nlohmann::json& fields, const char* key, std::initializer_list<std::string_view> names,
                   int& out) {
    auto it = fields.find(key);
    if (it == fields.end() || it->is_null()) return false;
    if (it->is_number_integer()) {
        const int value = it->get<int>();
        if (value < 0 || value >= static_cast<int>(names.size()))
            throw FieldError(std::string("field \"") + key + "\": value " + std::to_string(value) + " is out of range");
        out = value;
        return true;
    }
    if (it->is_string()) {
        const std::string name = it->get<std::string>();
        int index = 0;
        for (std::string_view candidate : names) {
            if (candidate == name) {
                out = index;
                return true;
            }
            ++index;
        }
        throw FieldError(std::string("field \"") + key + "\": unknown value \"" + name + "\"");
    }
    throw FieldError(std::string("field \"") + key + "\": expected a number or a name");
}

bool ReadSprite(const nlohmann::json& fields, const char* key, std::shared_ptr<const Sprite>& out) {
    std::string name;
    if (!Fields::Read(fields, key, name)) return false;
    if (name.empty()) {
        out.reset();
        return true;
    }
    auto sprite = SpriteLibrary::Default().Find(name);
    if (!sprite) throw FieldError(std::string("field \"") + key + "\": no sprite \"" + name + "\"");
    out = std::move(sprite);
    return true;
}
bool ReadRect(const nlohmann::json& fields, const char* key, TemplateReader& reader, Ref<RectTransform>& out) {
    std::string path;
    if (!Fields::Read(fields, key, path)) return false;
    try {
        out = &RectTransform::Of(reader.ObjectAt(path));
    } catch (const FieldError& e) {
        throw FieldError(std::string("field \"") + key + "\": " + e.what());
    }
    return true;
}
}  // namespace UiFields
