#pragma once
// Templates: JSON descriptions of object trees that are cloned into the scene.
//
//   { "name": "Slime", "tag": "Enemy", "active": true, "layer": 0,
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ { "type": "SpriteRenderer", "order": 3 }, ... ],
//     "children": [ { "name": "view", ... }, { "template": "HealthBar", "position": [0, 1] } ] }
//
// A child with "template" clones that template and then applies the child's own name, tag,
// active flag and pose. Component types are looked up in the ComponentRegistry; each component
// reads its fields from its own JSON object (Component::ReadFields) once the whole tree exists,
// so that fields may name other objects of the tree by path. Lifecycle hooks run after that, for
// the whole tree at once. A bad template throws TemplateError naming the template, the object
// path and the field, and leaves nothing in the scene.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

class FieldTable;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static void Register(const std::string& typeName, Factory factory);
    template <class T>
    static void Register(const std::string& typeName) {
        Register(typeName, [] { return Component::Make<T>(); });
    }
    static bool Has(const std::string& typeName);
    // nullptr for an unknown type.
    static std::unique_ptr<Component> Create(const std::string& typeName);
    static std::vector<std::string> Names();
    // The field table of a component type (see FieldTable.h); nullptr for an unknown type.
    static const FieldTable* FieldsOf(const std::string& typeName);
};

// What a component sees while reading its fields.
class TemplateReader {
public:
    TemplateReader(GameObject& root, std::string templateName) : _root(&root), _templateName(std::move(templateName)) {}
    GameObject& Root() const { return *_root; }
    const std::string& TemplateName() const { return _templateName; }
    // The object at a path of names below the clone's root ("" is the root); throws FieldError
    // when there is none.
    GameObject& ObjectAt(const std::string& path) const;
    template <class T>
    T& ComponentAt(const std::string& path) const;

private:
    GameObject* _root;
    std::string _templateName;
};

class TemplateLibrary {
public:
    // The game's templates: every template below the data folder's "templates", loaded on first use.
    static TemplateLibrary& Default();
    // Forgets the default library (tests that point the data folder elsewhere).
    static void ResetDefault();

    // Loads every *.json file below the folder; a template's name is its path below the folder
    // without the extension ("actors/Slime"). Throws TemplateError naming a file that does not parse.
    void LoadFolder(const std::filesystem::path& folder);
    void Add(const std::string& name, nlohmann::json tree);
    bool Has(const std::string& name) const { return _templates.count(name) != 0; }
    const nlohmann::json* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    // Every field of the template that is neither an object's own field nor in the field table
    // of its component's type, one message a field naming the template, the object and the
    // component ("template Slime, object Slime/view component SpriteRenderer: unknown field
    // \"colour\""). Components of unknown types are left to cloning, which reports them; nested
    // templates are checked on their own.
    std::vector<std::string> UnknownFields(const std::string& name) const;

    // Clones a template under `parent` (the scene root when null).
    GameObject* Instantiate(const std::string& name, Transform* parent = nullptr) const;
    // Clones a tree that is not in a library; nested "template" children are looked up in `library`.
    static GameObject* Build(const nlohmann::json& tree, Transform* parent, const TemplateLibrary* library,
                             const std::string& nameForErrors);

private:
    std::map<std::string, nlohmann::json> _templates;
};

#include "engine/core/JsonFields.h"

template <class T>
T& TemplateReader::ComponentAt(const std::string& path) const {
    GameObject& object = ObjectAt(path);
    T* component = object.GetComponent<T>();
    if (!component) throw FieldError("object \"" + path + "\" has no component of the wanted type");
    return *component;
}
