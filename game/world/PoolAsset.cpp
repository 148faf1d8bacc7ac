/*
 * Reads a pool id and a start count in two ways: ReadFields takes them into a component being
 * built, Describe takes them straight from a template's JSON tree. Both go through ReadSettings,
 * so the same check on the count applies. Describe also rejects an unfit template before any
 * object is built from it.
 */
#include "game/world/PoolAsset.h"

#include <stdexcept>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonFields.h"
#include "engine/core/Template.h"

const std::string& PoolAsset::Id() const { return id.empty() ? gameObject().Name() : id; }

void PoolAsset::ReadSettings(const nlohmann::json& fields, std::string& id, int& count) {
    Fields::Read(fields, "id", id);
    Fields::Read(fields, "count", count);
    if (count < 0) throw FieldError("field \"count\": must not be negative");
}

const FieldTable& PoolAsset::Fields() const {
    // Read by ReadSettings, which also reads them from a template that is not cloned.
    static const FieldTable table{Field::Listed("id", FieldKind::Text), Field::Listed("count", FieldKind::Int)};
    return table;
}

void PoolAsset::ReadFields(const nlohmann::json& fields, TemplateReader&) { ReadSettings(fields, id, count); }

PoolAsset::Pooled PoolAsset::Describe(const TemplateLibrary& library, const std::string& templateName) {
    const nlohmann::json* tree = library.Find(templateName);
    if (!tree || !tree->is_object()) throw std::invalid_argument("pooled template \"" + templateName + "\" does not exist");
    Pooled pooled;
    pooled.templateName = templateName;
    // Works on a copy of the tree, so that marking the root inactive leaves the library's template
    // as it was.
    pooled.tree = *tree;
    pooled.tree["active"] = false;
    pooled.name = "GameObject";  // what a template without a name builds
    Fields::Read(*tree, "name", pooled.name);
    bool found = false;
    if (auto components = tree->find("components"); components != tree->end() && components->is_array())
        for (const nlohmann::json& component : *components)
            if (component.is_object() && component.value("type", "") == "PoolAsset") {
                try {
                    ReadSettings(component, pooled.id, pooled.count);
                } catch (const std::exception& e) {
                    // The error for a negative count names only the field, so the template's name
                    // is put in front.
                    throw FieldError("pooled template \"" + templateName + "\": " + e.what());
                }
                found = true;
                // The first PoolAsset on the root decides; further ones and those on child objects
                // are not looked at.
                break;
            }
    if (!found) throw std::invalid_argument("pooled template \"" + templateName + "\" has no PoolAsset on its root");
    return pooled;
}
