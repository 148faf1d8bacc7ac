/*
 * Carries values between JSON and component members by walking a list of field descriptors, each
 * with its own read and write function pointers. Read and Write only choose which fields take
 * part; the helpers below check values and raise errors that name the field.
 */
#include "engine/core/FieldTable.h"

#include "engine/core/GameObject.h"

std::string_view FieldKindName(FieldKind kind) {
    switch (kind) {
        case FieldKind::Bool: return "bool";
        case FieldKind::Int: return "int";
        case FieldKind::Float: return "float";
        case FieldKind::Text: return "text";
        case FieldKind::TextList: return "list of texts";
        case FieldKind::Vector2: return "vector2";
        case FieldKind::Vector3: return "vector3";
        case FieldKind::Color: return "colour";
        case FieldKind::Choice: return "choice";
        case FieldKind::Path: return "path";
        case FieldKind::Sprite: return "sprite";
        case FieldKind::Insets: return "insets";
        case FieldKind::List: return "list";
    }
    // Reached by a kind that has no case above.
    return "?";
}

FieldError Field::Error(std::string_view what) const {
    return FieldError(std::string("field \"") + name + "\": " + std::string(what));
}

// The base's fields are copied in first, so they are read first, and Find returns the base's entry
// if a name occurs twice.
FieldTable::FieldTable(const FieldTable& base, std::initializer_list<Field> fields) : _fields(base._fields) {
    _fields.insert(_fields.end(), fields.begin(), fields.end());
}

const Field* FieldTable::Find(std::string_view name) const {
    for (const Field& field : _fields)
        if (name == field.name) return &field;
    return nullptr;
}

void FieldTable::Read(const nlohmann::json& object, Component& component, TemplateReader& reader) const {
    for (const Field& field : _fields) {
        if (!field.read) continue;
        auto it = object.find(field.name);
        if (it == object.end() || it->is_null()) continue;
        // A throw here leaves earlier fields set and later ones untouched.
        field.read(field, *it, component, reader);
    }
}

void FieldTable::Write(const Component& component, nlohmann::json& object) const {
    for (const Field& field : _fields)
        if (field.write) field.write(field, component, object);
}

void ReadPositive(const Field& field, const nlohmann::json& value, float& out, TemplateReader&) {
    const auto read = field.ValueAs<float>(value);
    // Negated so that NaN, which fails every comparison, is rejected too; `out` keeps its old
    // value on failure.
    if (!(read > 0)) throw field.Error("must be positive");
    out = read;
}

namespace FieldDetail {
GameObject& ObjectAt(const Field& field, const nlohmann::json& value, TemplateReader& reader) {
    const std::string path = field.ValueAs<std::string>(value);
    try {
        return reader.ObjectAt(path);
    } catch (const FieldError& e) {
        // The reader's error is rethrown with the field's name; ValueAs stays outside the try
        // because its error already has it.
        throw field.Error(e.what());
    }
}

int ChoiceOf(const Field& field, const nlohmann::json& value) {
    const auto count = static_cast<int>(field.choices.size());
    if (value.is_number_integer()) {
        const int index = value.get<int>();
        // With three choices, 0 to 2 pass, while -1 and 3 throw.
        if (index < 0 || index >= count) throw field.Error("value " + std::to_string(index) + " is out of range");
        return index;
    }
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        for (int index = 0; index < count; ++index)
            if (field.choices[static_cast<std::size_t>(index)] == name) return index;
        throw field.Error("unknown value \"" + name + "\"");
    }
    // A float such as 1.0 ends here too, since it is not stored as an integer.
    throw field.Error("expected a number or a name");
}
}  // namespace FieldDetail
