#pragma once
// Marks a template as poolable: the root of every pooled template carries one. The pool reads it
// from the template itself (its id and how many copies to make at start), and every copy carries
// it too.

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Component.h"

class TemplateLibrary;

class PoolAsset final : public Component {
public:
    // The pool id: `id` when it is set, else the object's own name (copies are named like their
    // template's root).
    const std::string& Id() const;

    // Template fields: "id" (optional), "count".
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    std::string id;
    int count = 0;

    // A pooled template as the pool needs it, read from the template's tree without building it.
    struct Pooled {
        std::string templateName;
        nlohmann::json tree;  // the template with its root inactive, so copies wake only when handed out
        std::string name;     // the root's name, which every copy carries
        std::string id;
        int count = 0;

        const std::string& Id() const { return id.empty() ? name : id; }
    };
    // Throws std::invalid_argument naming the template when the library does not have it or its
    // root has no PoolAsset, and FieldError when the PoolAsset's fields are malformed.
    static Pooled Describe(const TemplateLibrary& library, const std::string& templateName);

private:
    static void ReadSettings(const nlohmann::json& fields, std::string& id, int& count);
};
