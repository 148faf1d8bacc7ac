/*
 * Forwards a component's queries to its game object, and its enabling and routines to that
 * object's scene. The forwarding calls dereference the owner unchecked, so they need one to be
 * set.
 */
#include "engine/core/Component.h"

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

Transform& Component::transform() const { return _gameObject->transform(); }
const std::string& Component::Name() const { return _gameObject->Name(); }
const std::string& Component::Tag() const { return _gameObject->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return _gameObject->CompareTag(tag); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Told after the flag has changed, so the scene sees the new state; without an owner only the
    // flag is kept.
    if (_gameObject) _gameObject->GetScene().OnEnabledChanged(*this);
}

RoutineId Component::StartRoutine(Routine routine) { return _gameObject->GetScene().StartRoutine(*this, std::move(routine)); }
void Component::StopRoutine(RoutineId id) { _gameObject->GetScene().StopRoutine(id); }
void Component::StopAllRoutines() { _gameObject->GetScene().StopAllRoutines(*this); }

const FieldTable& Component::Fields() const {
    static const FieldTable none;
    return none;
}

// Fields() is virtual, so this fills the derived type's table.
void Component::ReadFields(const nlohmann::json& fields, TemplateReader& reader) { Fields().Read(fields, *this, reader); }
