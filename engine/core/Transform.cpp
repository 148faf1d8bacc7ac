/*
 * Keeps the tree of transforms and turns local poses into world poses. Local values are the stored
 * truth: WorldPose derives the world pose from the parent's on demand and caches it, and the
 * setters mark that cache stale through Moved. World setters work backwards, reading the parent's
 * world pose to find the local value that gives the wanted one. Reparenting relinks both sides of
 * the tree and then tells the scene, since a new parent can change whether the object is active.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
// fmod keeps the sign of its input, so -90 stays -90 and then becomes 270. A tiny negative such as
// -1e-9 rounds to 360 when 360 is added, and the last test brings that to 0.
float Wrap360(float a) {
    float r = std::fmod(a, 360.f);
    if (r < 0) r += 360.f;
    if (r >= 360.f) r = 0;
    return r;
}
bool YawIsTurn(float yDegrees) { return std::cos(yDegrees * Mathf::Deg2Rad) < 0; }
}  // namespace

Vector3 Transform::Rotate(float angle, bool turned, Vector3 v) {
    Vector3 r = Mathf::RotateAboutZ(v, angle);
    if (turned) { r.x = -r.x; r.z = -r.z; }
    return r;
}

// Undoes Rotate in reverse order: Rotate applies the turn last, so here it comes off first.
Vector3 Transform::Unrotate(float angle, bool turned, Vector3 v) {
    if (turned) { v.x = -v.x; v.z = -v.z; }
    return Mathf::RotateAboutZ(v, -angle);
}

const Transform::Pose& Transform::WorldPose() const {
    if (_worldKnown) return _world;
    if (!_parent) {
        _world = Pose{_localPosition, _localAngle, _localTurned, _localScale};
    } else {
        // The recursion refreshes stale ancestors before this pose is marked known, which keeps a
        // known pose from sitting below a stale one.
        const Pose& p = _parent->WorldPose();
        _world.position = p.position + Rotate(p.angle, p.turned, Vector3::Scale(p.scale, _localPosition));
        // A turn below mirrors the parent's angle: R_y(180) R_z(a) = R_z(-a) R_y(180).
        _world.angle = (_localTurned ? -p.angle : p.angle) + _localAngle;
        _world.turned = p.turned != _localTurned;
        _world.scale = Vector3::Scale(p.scale, _localScale);
    }
    _worldKnown = true;
    return _world;
}

void Transform::ForgetWorldPose() {
    _worldKnown = false;
    for (Transform* child : _children) child->Moved();
}

Vector3 Transform::Position() const { return WorldPose().position; }

void Transform::SetPosition(Vector3 world) { Write(_localPosition, _parent ? _parent->InverseTransformPoint(world) : world); }

Vector3 Transform::LocalEulerAngles() const { return {0, _localTurned ? 180.f : 0.f, Wrap360(_localAngle)}; }

void Transform::SetLocalEulerAngles(Vector3 euler) { SetLocalTurn(YawIsTurn(euler.y), euler.z); }

void Transform::SetLocalTurn(bool turned, float angle) {
    if (SameBits(turned, _localTurned) && SameBits(angle, _localAngle)) return;
    _localTurned = turned;
    _localAngle = angle;
    Moved();
}

Vector3 Transform::EulerAngles() const {
    const Pose& w = WorldPose();
    return {0, w.turned ? 180.f : 0.f, Wrap360(w.angle)};
}

void Transform::SetEulerAngles(Vector3 world) {
    const bool turned = YawIsTurn(world.y);
    if (!_parent) {
        SetLocalTurn(turned, world.z);
    } else {
        const Pose& p = _parent->WorldPose();
        const bool localTurned = turned != p.turned;
        // Solves WorldPose's angle sum for the local angle. Under an unturned parent at 30, a
        // turned world angle of 10 needs 10 - (-30) = 40, and WorldPose gives back -30 + 40 = 10.
        SetLocalTurn(localTurned, world.z - (localTurned ? -p.angle : p.angle));
    }
}

float Transform::Angle() const { return Wrap360(WorldPose().angle); }
bool Transform::Turned() const { return WorldPose().turned; }
Vector3 Transform::LossyScale() const { return WorldPose().scale; }

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Pose& w = WorldPose();
    return w.position + Rotate(w.angle, w.turned, Vector3::Scale(w.scale, local));
}

Vector3 Transform::TransformDirection(Vector3 local) const {
    const Pose& w = WorldPose();
    return Rotate(w.angle, w.turned, local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Pose& w = WorldPose();
    Vector3 v = Unrotate(w.angle, w.turned, world - w.position);
    // A zero scale flattens its axis, so the local value cannot be recovered; 0 stands in for it
    // instead of a division by zero.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
    return {safeDiv(v.x, w.scale.x), safeDiv(v.y, w.scale.y), safeDiv(v.z, w.scale.z)};
}

void Transform::DetachFromParent() {
    if (!_parent) return;
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    Moved();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // Checked before anything is changed, so a throw leaves the tree as it was. A loop of parents
    // would make WorldPose recurse without end.
    for (Transform* t = parent; t; t = t->_parent)
        if (t == this) throw std::invalid_argument("a transform cannot become a child of itself or of its own child");
    GameObject& object = gameObject();
    // The active state and the world pose are read while the old parent is still linked;
    // afterwards they would describe the new place.
    const bool wasActive = object.ActiveInHierarchy();
    const Pose world = WorldPose();
    DetachFromParent();
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    Moved();
    if (worldPositionStays) {
        SetPosition(world.position);
        SetEulerAngles({0, world.turned ? 180.f : 0.f, world.angle});
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.f; };
        _localScale = {safeDiv(world.scale.x, ps.x), safeDiv(world.scale.y, ps.y), safeDiv(world.scale.z, ps.z)};
        Moved();
    }
    object.GetScene().OnActiveChanged(object, wasActive);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) throw std::out_of_range("child index out of range");
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent) {
        auto roots = gameObject().GetScene().RootObjects();
        for (std::size_t i = 0; i < roots.size(); ++i)
            if (&roots[i]->transform() == this) return static_cast<int>(i);
        return 0;
    }
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;  // the scene root keeps creation order
    auto& s = _parent->_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // Clamped after the removal, so the upper end is the count of the other siblings: among 3
    // children, SetAsLastSibling passes 3 and lands at 2.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (_parent) SetSiblingIndex(_parent->ChildCount());
}

// Each step takes the first child of that name that is not destroyed and does not come back to try
// a later namesake. An empty path gives nullptr, not this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->_children)
            if (!c->IsDestroyed() && c->gameObject().Name() == name) { next = c; break; }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current == this ? nullptr : const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor) return true;
    return false;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->_parent) t = t->_parent;
    return t;
}
