/*
 * Converts vectors and colours to and from JSON arrays through the to_json and from_json functions
 * that nlohmann::json finds by overload. Each reader checks the array's length first, then takes
 * the numbers one by one, and a FieldError from either step gets the field's name when the call
 * came through Fields::Read.
 */
#include "engine/core/JsonFields.h"

namespace {
float Component(const nlohmann::json& j, std::size_t i, float fallback) {
    // Only optional trailing entries get here, since RequireArray has already refused arrays that
    // are too short.
    if (i >= j.size()) return fallback;
    if (!j[i].is_number()) throw FieldError("expected a number at position " + std::to_string(i));
    return j[i].get<float>();
}

void RequireArray(const nlohmann::json& j, std::size_t min, std::size_t max, const char* what) {
    if (!j.is_array() || j.size() < min || j.size() > max)
        throw FieldError(std::string("expected ") + what + " as an array of " + std::to_string(min) + " to " +
                         std::to_string(max) + " numbers");
}
}  // namespace

void to_json(nlohmann::json& j, const Vector2& v) { j = nlohmann::json::array({v.x, v.y}); }
void from_json(const nlohmann::json& j, Vector2& v) {
    RequireArray(j, 2, 2, "a 2D vector");
    v = {Component(j, 0, 0), Component(j, 1, 0)};
}
void to_json(nlohmann::json& j, const Vector3& v) { j = nlohmann::json::array({v.x, v.y, v.z}); }
void from_json(const nlohmann::json& j, Vector3& v) {
    // Two numbers are enough: [4, 5] reads as (4, 5, 0).
    RequireArray(j, 2, 3, "a vector");
    v = {Component(j, 0, 0), Component(j, 1, 0), Component(j, 2, 0)};
}
void to_json(nlohmann::json& j, const Color& c) { j = nlohmann::json::array({c.r, c.g, c.b, c.a}); }
void from_json(const nlohmann::json& j, Color& c) {
    // Alpha may be left out and is then 1, so [1, 0, 0] is opaque red.
    RequireArray(j, 3, 4, "a colour");
    c = {Component(j, 0, 1), Component(j, 1, 1), Component(j, 2, 1), Component(j, 3, 1)};
}
