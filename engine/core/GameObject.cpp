/*
 * Builds game objects and passes creation, destruction and activation changes on to a Scene, which
 * does the actual work. Create uses the active scene, while the other calls use the scene stored
 * in the object or in a component's owner.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Scene.h"

GameObject::GameObject(Scene& scene, std::string name)
    : _scene(&scene), _name(std::move(name)), _transform(*new Transform) {
    // The heap-allocated Transform is bound to a reference first and owned by the component list
    // from the next line on, so it is the first component.
    _transform._gameObject = this;
    _components.emplace_back(&_transform);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Active().CreateObject(std::move(name), parent);
}

void GameObject::Destroy(Object* object, float delaySeconds) {
    if (!object) return;
    Scene* scene = nullptr;
    // A component not yet attached has no owner, so no scene is found and the call does nothing.
    if (auto* go = dynamic_cast<GameObject*>(object)) scene = go->_scene;
    else if (auto* c = dynamic_cast<Component*>(object)) scene = c->_gameObject ? c->_gameObject->_scene : nullptr;
    if (scene) scene->Destroy(object, delaySeconds);
}

void GameObject::DestroyImmediate(Object* object) {
    if (!object) return;
    Scene* scene = nullptr;
    if (auto* go = dynamic_cast<GameObject*>(object)) scene = go->_scene;
    else if (auto* c = dynamic_cast<Component*>(object)) scene = c->_gameObject ? c->_gameObject->_scene : nullptr;
    if (scene) scene->DestroyImmediate(object);
}

bool GameObject::ActiveInHierarchy() const {
    // The walk starts at the object itself, so one inactive or still building node anywhere up to
    // the root gives false.
    for (const Transform* t = &_transform; t; t = t->Parent()) {
        const GameObject& o = t->gameObject();
        if (!o._activeSelf || o._building) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    // Must be read before the flag changes, because the scene is handed the earlier state.
    const bool was = ActiveInHierarchy();
    _activeSelf = active;
    _scene->OnActiveChanged(*this, was);
}

std::uint32_t GameObject::NextLookupSlot() {
    static std::uint32_t next = 0;
    return next++;
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
    // A remembered null for this type would otherwise keep hiding the new component.
    ForgetLookups();
    Component* raw = component.get();
    raw->_gameObject = this;
    _components.push_back(std::move(component));
    _scene->OnComponentAttached(*raw);
    return raw;
}
