#pragma once
// How templates name a window: by its WindowId name ("StatusWindow") or number (5).

#include <nlohmann/json_fwd.hpp>
#include <span>

#include "game/ui/windows/WindowId.h"

class Field;
class TemplateReader;

// A rule for Field::With; anything that names no id throws the field's error.
void ReadWindowId(const Field& field, const nlohmann::json& value, WindowId& out, TemplateReader& reader);
// The names in id order, for the field's listing (18 has none, so an index is not an id).
std::span<const char* const> WindowIdChoices();
