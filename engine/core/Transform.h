#pragma once
// Position, rotation and scale of a GameObject, and its place in the hierarchy.
//
// Rotation is 2D: an angle about z, plus the turn of 180 degrees about the vertical (y) axis that
// makes an actor face left. Euler angles read and write as (0, 0 or 180, z) in degrees; a y angle
// is taken as the turn when it is nearer 180 than 0. A turned transform mirrors x for everything
// under it. Children keep their sibling order; drawing and hit-testing use it.

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class Transform final : public Component {
public:
    Transform* Parent() const { return _parent; }
    // Keeps the world position, angle and turn unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A direct child by name, or a path of names "a/b/c"; nullptr if there is none.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform* ancestor) const;
    Transform* Root();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) { Write(_localPosition, p); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) { Write(_localScale, s); }
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 euler);
    float LocalAngle() const { return _localAngle; }
    void SetLocalAngle(float degrees) { Write(_localAngle, degrees); }
    bool LocalTurned() const { return _localTurned; }
    void SetLocalTurned(bool turned) { Write(_localTurned, turned); }

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 world);
    // World angle about z in degrees, in [0, 360).
    float Angle() const;
    // Whether the transform faces left in the world (an odd number of turns above it).
    bool Turned() const;
    Vector3 LossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    // The local x axis in the world.
    Vector3 Right() const { return TransformDirection({1, 0, 0}); }
    Vector3 Up() const { return TransformDirection({0, 1, 0}); }
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }

private:
    friend class GameObject;
    friend class Scene;
    struct Pose {
        Vector3 position;
        float angle = 0;
        bool turned = false;
        Vector3 scale{1, 1, 1};
    };
    // Kept until this transform or one above it changes: a dirty transform has only dirty ones
    // below it, so marking stops at the first that is already dirty.
    const Pose& WorldPose() const;
    void Moved() {
        if (_worldKnown) ForgetWorldPose();
    }
    // A write of a local value that leaves it as it was, bit for bit, keeps the world poses here
    // and below: actors set their turn, aim and position every frame, mostly to what they are.
    template <class T>
    void Write(T& field, T value) {
        if (SameBits(field, value)) return;
        field = value;
        Moved();
    }
    // Both parts of the local rotation at once, as one write.
    void SetLocalTurn(bool turned, float angle);
    static bool SameBits(bool a, bool b) { return a == b; }
    static bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
    static bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
    void ForgetWorldPose();
    static Vector3 Rotate(float angle, bool turned, Vector3 v);
    static Vector3 Unrotate(float angle, bool turned, Vector3 v);
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition{};
    float _localAngle = 0;
    bool _localTurned = false;
    Vector3 _localScale{1, 1, 1};
    mutable Pose _world;
    mutable bool _worldKnown = false;
};
