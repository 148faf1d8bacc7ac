/*
 * Turns JSON trees into game objects, and keeps the named trees and the component factories they
 * draw on. Build clones a tree in two passes: Builder first creates every object and component and
 * queues each component's JSON, then reads the queued fields, so a field can refer to any object
 * of its clone whichever was built first. A nested template goes through the same recursion with a
 * clone root of its own. Mistakes in a tree are thrown as TemplateError with the template and the
 * object's path, and a failed build leaves no partial clone behind.
 */
#include "engine/core/Template.h"

#include <algorithm>

#include "engine/core/FieldTable.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeName.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

using nlohmann::json;

namespace {
// A local static is constructed on first use, so Register also works from static initializers,
// whatever order the source files are initialized in.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
    static std::map<std::string, ComponentRegistry::Factory> factories;
    return factories;
}

// Field reading put off until the whole tree stands. `fields` points into the JSON being cloned,
// so that JSON must stay unchanged until ReadAllFields is done. `root` is the root of the
// innermost template, not always that of the whole clone.
struct PendingFields {
    Component* component;
    const json* fields;
    std::string where;
    GameObject* root;
    std::string templateName;  // a copy: the name of a nested template does not outlive its build
};

[[noreturn]] void Fail(const std::string& templateName, const std::string& where, const std::string& what) {
    throw TemplateError("template " + templateName + (where.empty() ? "" : ", object " + where) + ": " + what);
}

std::string Join(const std::string& path, const std::string& name) { return path.empty() ? name : path + "/" + name; }

class Builder {
public:
    // Everything is built below `holder`; error paths start below it.
    Builder(const TemplateLibrary* library, Scene& scene, GameObject& holder, const std::string& templateName)
        : _library(library), _scene(scene), _holder(holder), _including{templateName} {}

    // `root` is the clone root that field paths start from; null when this object is that root.
    // `shownName`, when given, is the name the including child gives this object.
    GameObject* BuildTree(const json& tree, Transform* parent, const std::string& templateName, GameObject* root,
                          const std::string* shownName = nullptr) {
        if (!tree.is_object()) Fail(templateName, PathOf(parent), "an object must be a JSON object");
        if (auto it = tree.find("template"); it != tree.end()) return BuildNested(tree, *it, parent, templateName);
        std::string name = "GameObject";
        ReadOrFail(tree, "name", name, templateName, PathOf(parent));
        if (shownName) name = *shownName;
        GameObject* object = _scene.CreateObject(name, parent);
        const std::string where = Path(*object);
        ApplyObjectFields(*object, tree, templateName, where);
        // ApplyObjectFields has just set the name from the template's own tree again, so the
        // including child's name must be put back.
        if (shownName) object->SetName(*shownName);
        // Everything below inherits this root. BuildNested passes null, so field paths inside a
        // nested template start at that template's own root and mean the same wherever it is
        // included.
        if (!root) root = object;
        if (auto it = tree.find("components"); it != tree.end()) {
            if (!it->is_array()) Fail(templateName, where, "\"components\" must be an array");
            for (const json& c : *it) {
                // `contains` must be tested before the lookup: on a const json, operator[] with a
                // missing key is undefined behaviour.
                if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                    Fail(templateName, where, "every component needs a field \"type\" naming its type");
                const std::string type = c["type"].get<std::string>();
                std::unique_ptr<Component> component = ComponentRegistry::Create(type);
                if (!component) Fail(templateName, where, "field \"type\": unknown component type \"" + type + "\"");
                Component* raw = object->AddComponent(std::move(component));
                _pending.push_back({raw, &c, where + " component " + type, root, templateName});
            }
        }
        if (auto it = tree.find("children"); it != tree.end()) {
            if (!it->is_array()) Fail(templateName, where, "\"children\" must be an array");
            for (const json& child : *it) BuildTree(child, &object->transform(), templateName, root);
        }
        return object;
    }

    void ReadAllFields() {
        for (PendingFields& p : _pending) {
            TemplateReader reader(*p.root, p.templateName);
            try {
                // The reader gets this component's own clone root and template name, since one
                // queue mixes components of several nested templates.
                p.component->ReadFields(*p.fields, reader);
            } catch (const std::exception& e) {
                Fail(p.templateName, p.where, e.what());
            }
        }
    }

private:
    // A child that clones another template, then takes this child's own name, tag, flag and pose.
    GameObject* BuildNested(const json& tree, const json& field, Transform* parent, const std::string& templateName) {
        const json* rename = nullptr;
        if (auto it = tree.find("name"); it != tree.end() && it->is_string()) rename = &*it;
        // Null for a field that is not a string, for a builder without a library and for an
        // unknown name. The checks wait until `where` is known, so that their errors can name the
        // place.
        const json* nestedTree = field.is_string() && _library ? _library->Find(field.get<std::string>()) : nullptr;
        // Errors at the include name the object as it would be called.
        std::string shownName = field.is_string() ? field.get<std::string>() : "?";
        // Below "Panel", a child including "ui/button" is reported as "Panel/Ok" if it has the
        // name "Ok", as "Panel/Button" if only the included tree has the name "Button", and as
        // "Panel/ui/button" if neither gives a name.
        if (rename) shownName = rename->get<std::string>();
        else if (nestedTree && nestedTree->is_object() && nestedTree->contains("name") && (*nestedTree)["name"].is_string())
            shownName = (*nestedTree)["name"].get<std::string>();
        const std::string where = Join(PathOf(parent), shownName);
        if (!field.is_string()) Fail(templateName, where, "field \"template\" must be a template name");
        const std::string nested = field.get<std::string>();
        if (!nestedTree) Fail(templateName, where, "field \"template\": unknown template \"" + nested + "\"");
        // Without this check a cycle would recurse without end. If a includes b and b includes a,
        // the list holds a and b, and the message shows "a -> b -> a". Two siblings may include
        // the same template, because each name is popped once its tree is built.
        if (std::find(_including.begin(), _including.end(), nested) != _including.end()) {
            std::string chain;
            for (const std::string& t : _including) chain += t + " -> ";
            Fail(templateName, where, "field \"template\": template \"" + nested + "\" includes itself (" + chain + nested + ")");
        }
        _including.push_back(nested);
        GameObject* object = BuildTree(*nestedTree, parent, nested, nullptr, rename ? &shownName : nullptr);
        _including.pop_back();
        // Applied after the nested tree, so the child's values win and keys it leaves out keep the
        // template's values. Components and children written beside "template" are not read.
        ApplyObjectFields(*object, tree, templateName, where);
        return object;
    }

    template <class T>
    static void ReadOrFail(const json& tree, const char* key, T& out, const std::string& templateName, const std::string& where) {
        try {
            Fields::Read(tree, key, out);
        } catch (const std::exception& e) {
            Fail(templateName, where, e.what());
        }
    }

    // The path of names below the holder, so errors name the object as the template does.
    std::string Path(const GameObject& object) const {
        std::string path = object.Name();
        // Stopping at the holder keeps its "(building ...)" name out of the messages: a Door below
        // a Body gives "Body/Door".
        for (const Transform* t = object.transform().Parent(); t && &t->gameObject() != &_holder; t = t->Parent())
            path = t->gameObject().Name() + "/" + path;
        return path;
    }
    std::string PathOf(const Transform* parent) const {
        return !parent || &parent->gameObject() == &_holder ? std::string() : Path(parent->gameObject());
    }

    static void ApplyObjectFields(GameObject& object, const json& tree, const std::string& templateName, const std::string& where) {
        std::string text;
        if (ReadOrFailRet(tree, "name", text, templateName, where)) object.SetName(text);
        if (ReadOrFailRet(tree, "tag", text, templateName, where)) object.SetTag(text);
        int layer = 0;
        if (ReadOrFailRet(tree, "layer", layer, templateName, where)) object.SetLayer(layer);
        // One variable serves three reads, so each setter may run only when its own read returned
        // true; otherwise a rotation could receive the position.
        Vector3 v;
        if (ReadOrFailRet(tree, "position", v, templateName, where)) object.transform().SetLocalPosition(v);
        if (ReadOrFailRet(tree, "rotation", v, templateName, where)) object.transform().SetLocalEulerAngles(v);
        if (ReadOrFailRet(tree, "scale", v, templateName, where)) object.transform().SetLocalScale(v);
        bool active = true;
        if (ReadOrFailRet(tree, "active", active, templateName, where)) object.SetActive(active);
    }

    template <class T>
    static bool ReadOrFailRet(const json& tree, const char* key, T& out, const std::string& templateName, const std::string& where) {
        try {
            return Fields::Read(tree, key, out);
        } catch (const std::exception& e) {
            Fail(templateName, where, e.what());
        }
    }

    const TemplateLibrary* _library;
    Scene& _scene;
    GameObject& _holder;
    std::vector<std::string> _including;  // the templates being cloned, outermost first
    std::vector<PendingFields> _pending;
};
}  // namespace

// Registering a name again replaces its factory.
void ComponentRegistry::Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }
bool ComponentRegistry::Has(const std::string& typeName) { return Factories().count(typeName) != 0; }

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    return it == Factories().end() ? nullptr : it->second();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : Factories()) names.push_back(name);
    return names;
}

// Each call makes and frees a component that is never attached to an object, so a factory's
// product must bear that.
const FieldTable* ComponentRegistry::FieldsOf(const std::string& typeName) {
    // The table lives as long as the program; the component made to reach it does not.
    std::unique_ptr<Component> component = Create(typeName);
    return component ? &component->Fields() : nullptr;
}

GameObject& TemplateReader::ObjectAt(const std::string& path) const {
    // An empty path means the clone root itself; other paths are looked up from that root, so the
    // temporary holder above it plays no part.
    if (path.empty()) return *_root;
    Transform* t = _root->transform().Find(path);
    if (!t) throw FieldError("no object \"" + path + "\" in the template");
    return t->gameObject();
}

namespace {
std::unique_ptr<TemplateLibrary>& DefaultTemplates() {
    static std::unique_ptr<TemplateLibrary> library;
    return library;
}
}  // namespace

TemplateLibrary& TemplateLibrary::Default() {
    auto& slot = DefaultTemplates();
    if (!slot) {
        // The slot is filled only after the folder has loaded, so a failed load leaves it empty
        // and the next call tries again.
        auto library = std::make_unique<TemplateLibrary>();
        library->LoadFolder(Resources::DataFolder() / "templates");
        slot = std::move(library);
    }
    return *slot;
}

// Ends the life of the library: references from Default and pointers from Find must not be used
// afterwards. The next Default reads the folder again.
void TemplateLibrary::ResetDefault() { DefaultTemplates().reset(); }

void TemplateLibrary::LoadFolder(const std::filesystem::path& folder) {
    if (!std::filesystem::is_directory(folder)) throw TemplateError("template folder " + folder.string() + " does not exist");
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory iteration has no specified order; sorting fixes which faulty file is reported
    // first.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        std::string text;
        try {
            text = Files::Read(file, Files::Kind::Template);
        } catch (const Files::ReadError& e) {
            throw TemplateError(std::string("template ") + e.what());
        }
        json tree;
        try {
            tree = json::parse(text);
        } catch (const json::exception& e) {
            throw TemplateError("template file " + file.string() + ": " + e.what());
        }
        // The name is the path below the folder without its extension, with forward slashes on
        // every platform: ui/button.json becomes "ui/button".
        std::filesystem::path relative = std::filesystem::relative(file, folder);
        relative.replace_extension();
        Add(relative.generic_string(), std::move(tree));
    }
}

// An existing name gets the new tree in place. Pointers from Find stay valid, as map nodes do not
// move, but pointers into the old tree do not, so this must not happen during a Build that uses
// it.
void TemplateLibrary::Add(const std::string& name, json tree) { _templates[name] = std::move(tree); }

const json* TemplateLibrary::Find(const std::string& name) const {
    auto it = _templates.find(name);
    return it == _templates.end() ? nullptr : &it->second;
}

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, tree] : _templates) names.push_back(name);
    return names;
}

namespace {
// The keys an object of a template may have besides its components' fields.
bool IsObjectField(const std::string& key) {
    // A key newly read by ApplyObjectFields must be added here too, or UnknownFields will report
    // it.
    static const char* const keys[] = {"name",  "tag",        "active",   "layer",   "position",
                                       "rotation", "scale", "components", "children", "template"};
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

void CollectUnknownFields(const json& tree, const std::string& templateName, const std::string& parentPath,
                          std::vector<std::string>& found) {
    if (!tree.is_object()) return;
    // Later matches win: the default, then the template name, then the object's own name. The
    // included tree is not opened, so its own name is not used and its fields are not checked
    // here.
    std::string name = tree.contains("template") ? "?" : "GameObject";
    if (auto it = tree.find("template"); it != tree.end() && it->is_string()) name = it->get<std::string>();
    if (auto it = tree.find("name"); it != tree.end() && it->is_string()) name = it->get<std::string>();
    const std::string where = Join(parentPath, name);
    for (const auto& [key, value] : tree.items())
        if (!IsObjectField(key)) found.push_back("template " + templateName + ", object " + where + ": unknown field \"" + key + "\"");
    if (auto it = tree.find("components"); it != tree.end() && it->is_array())
        for (const json& component : *it) {
            // Malformed entries and unknown types are passed over, since building the template
            // reports those as errors.
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
            const std::string type = component["type"].get<std::string>();
            const FieldTable* fields = ComponentRegistry::FieldsOf(type);
            if (!fields) continue;
            for (const auto& [key, value] : component.items())
                if (key != "type" && !fields->Find(key))
                    found.push_back("template " + templateName + ", object " + where + " component " + type +
                                    ": unknown field \"" + key + "\"");
        }
    if (auto it = tree.find("children"); it != tree.end() && it->is_array())
        for (const json& child : *it) CollectUnknownFields(child, templateName, where, found);
}
}  // namespace

std::vector<std::string> TemplateLibrary::UnknownFields(const std::string& name) const {
    std::vector<std::string> found;
    // An unknown template name also gives an empty list.
    if (const json* tree = Find(name)) CollectUnknownFields(*tree, name, "", found);
    return found;
}

GameObject* TemplateLibrary::Instantiate(const std::string& name, Transform* parent) const {
    const json* tree = Find(name);
    if (!tree) throw TemplateError("unknown template \"" + name + "\"");
    return Build(*tree, parent, this, name);
}

GameObject* TemplateLibrary::Build(const json& tree, Transform* parent, const TemplateLibrary* library, const std::string& nameForErrors) {
    // The clone belongs to its parent's scene, which need not be the active one.
    Scene& scene = parent ? parent->gameObject().GetScene() : Scene::Active();
    // The clone is built under a holder that is marked as building, so no hook runs until the
    // whole tree and every field are in place.
    GameObject* holder = scene.CreateObject("(building " + nameForErrors + ")", parent);
    // Must be set before the first object is created below the holder, or components would wake
    // with their fields unread.
    holder->_building = true;
    GameObject* root = nullptr;
    try {
        Builder builder(library, scene, *holder, nameForErrors);
        root = builder.BuildTree(tree, &holder->transform(), nameForErrors, nullptr);
        builder.ReadAllFields();
    } catch (...) {
        // Takes everything built so far with it, whatever was thrown; the exception then goes on
        // unchanged.
        scene.DestroyImmediate(holder);
        throw;
    }
    // The clone must leave the holder before the holder is destroyed, or it would be destroyed
    // with it.
    root->transform().SetParent(parent, false);
    scene.DestroyImmediate(holder);
    return root;
}
