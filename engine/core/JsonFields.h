#pragma once
// Reading authored fields from JSON: vectors and colours as arrays ([x, y] or [x, y, z],
// [r, g, b] or [r, g, b, a]) and a helper that names the field when its value has the wrong type.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

class FieldError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
void to_json(nlohmann::json& j, const Vector3& v);
void from_json(const nlohmann::json& j, Vector3& v);
void to_json(nlohmann::json& j, const Color& c);
void from_json(const nlohmann::json& j, Color& c);

namespace Fields {
// Reads `key` into `out` when the object has it; returns whether it did. A value of the wrong
// type throws FieldError naming the field.
template <class T>
bool Read(const nlohmann::json& object, const char* key, T& out) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return false;
    try {
        out = it->template get<T>();
    } catch (const std::exception& e) {
        throw FieldError(std::string("field \"") + key + "\": " + e.what());
    }
    return true;
}

// As Read, but a missing field is an error too.
template <class T>
void Require(const nlohmann::json& object, const char* key, T& out) {
    if (!Read(object, key, out)) throw FieldError(std::string("field \"") + key + "\" is missing");
}
}  // namespace Fields
