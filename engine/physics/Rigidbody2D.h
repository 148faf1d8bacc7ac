#pragma once
// A physics body for the object it sits on. The colliders on its object and on its children (down
// to the next Rigidbody2D) are its shapes. The body lives in the current PhysicsWorld while the
// component is enabled and its object active; it leaves the world when either goes off (culled
// actors) and comes back where the transform is when both are on again.
//
// Positions are world units, angles degrees about z, angular velocity degrees per second.
// While out of the world, Position/SetPosition/MovePosition read and write the transform, and
// velocities read as zero.

#include <nlohmann/json_fwd.hpp>
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

class b2Body;
class Collider2D;
class PhysicsWorld;
class TemplateReader;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

class Rigidbody2D final : public Component {
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return _bodyType; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 Velocity() const;
    // Ignored on static bodies, which never move by themselves.
    void SetVelocity(Vector2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    // The body's world position; setting it teleports the body and its transform (z kept).
    Vector2 Position() const;
    void SetPosition(Vector2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    // Moves the body so that it arrives at `position` at the end of the next physics step, as a
    // kinematic move does: it sweeps there (a dynamic body is stopped by what it meets on the way)
    // and its own velocity is unchanged afterwards. The last call before the step wins.
    void MovePosition(Vector2 position);
    void MoveRotation(float degrees);

    // A continuous force (units of mass × units / s²) applied during the next step.
    void AddForce(Vector2 force);
    // A change of momentum applied at once: the velocity changes by impulse / mass.
    void AddImpulse(Vector2 impulse);

    // Mass of a dynamic body, whatever the size of its shapes (default 1).
    float Mass() const { return _mass; }
    void SetMass(float mass);
    // Linear drag: the velocity shrinks by the factor 1 / (1 + dt × drag) each step.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // A body that is not simulated keeps its place in the world but neither moves nor touches.
    bool Simulated() const { return _simulated; }
    void SetSimulated(bool simulated);
    // Fast movers (bullets) are swept against other dynamic bodies too.
    bool Bullet() const { return _bullet; }
    void SetBullet(bool bullet);

    // Whether the body is in the physics world now.
    bool InWorld() const { return _body != nullptr; }

    // Fields: "bodyType" ("Dynamic", "Kinematic", "Static"), "mass", "drag", "angularDrag",
    // "freezeRotation", "simulated", "bullet".
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void CreateBody(PhysicsWorld& world);
    // Takes the body out of the world; its colliders' contacts end (exits delivered at once).
    void DestroyBody();
    // Before a step: follow a transform moved by game code, start a pending move.
    void PreStep(float dt);
    // After a step: finish a pending move, write the pose back to the transform.
    void PostStep();
    void WriteTransformPosition(Vector2 position);
    void WriteTransformAngle(float degrees);
    // Gives the body the authored mass, keeping the shape of its inertia.
    void ApplyMass();
    // Measures the solid shapes: how far the body may move in a step before the world sweeps it.
    void MeasureShapes();
    // How far a point of the body's solid shapes goes in the coming step of `dt` at its present
    // speed; zero for bodies that touch nothing solid or do not move by themselves.
    float StepTravel(float dt) const;
    // Whether the body has solid shapes that meet others.
    bool IsSolid() const { return _thinnest < Unmeasured; }
    // World pose of the transform as the physics world sees it.
    Vector2 TransformPosition() const;
    float TransformAngle() const;

    RigidbodyType2D _bodyType = RigidbodyType2D::Dynamic;
    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _freezeRotation = false;
    bool _simulated = true;
    bool _bullet = false;

    PhysicsWorld* _world = nullptr;
    b2Body* _body = nullptr;
    // Colliders whose shapes are on this body.
    std::vector<Ref<Collider2D>> _colliders;
    // The pose last exchanged with the transform, as the transform reads it and as the body
    // holds it: a transform that reads otherwise was moved by game code, a body that holds
    // otherwise was moved by the simulation.
    Vector2 _syncedPosition{};
    float _syncedAngle = 0;
    Vector2 _bodyPosition{};
    float _bodyAngle = 0;  // radians
    std::optional<Vector2> _movePosition;
    std::optional<float> _moveRotation;
    Vector2 _velocityBeforeMove{};
    float _angularVelocityBeforeMove = 0;
    std::size_t _worldIndex = 0;
    // Of the solid shapes: the least depth from a shape's centre to its outline (what a move must
    // stay under so that no point of the shape passes an outline it enters), and the farthest
    // point from the body's origin (how far a turn carries a point).
    static constexpr float Unmeasured = 1e30f;
    float _thinnest = Unmeasured;
    float _reach = 0;
    Vector2 _stepForce{};  // forces added since the last step
    // Centre of mass and angle (radians) where the coming step starts.
    Vector2 _stepStartCenter{};
    float _stepStartAngle = 0;
};
