/*
 * Keeps one Box2D body and its object's transform in agreement around each physics step. The
 * member fields hold the authored settings and outlive the native body, which CreateBody builds
 * from them and DestroyBody takes away. PreStep pushes a pose changed by game code into the body
 * and turns pending moves into velocities; PostStep ends those moves and writes the simulated pose
 * back. The synced pose and the body pose are stored separately, so each side can tell whether the
 * other has changed. Changes of body type, rotation lock or shapes must end in ApplyMass, which
 * measures the shapes again and restores the authored mass. Box2D works in radians, the public
 * angles are degrees.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureUse.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
// Dynamic leaves the switch for the last return, so a value outside the enum also gives a dynamic
// body.
b2BodyType NativeType(RigidbodyType2D type) {
    switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}
Vector2 FromNative(b2Vec2 v) { return {v.x, v.y}; }
b2Vec2 ToNative(Vector2 v) { return {v.x, v.y}; }
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    // Normally gone at OnDisable; a body still in a world here was never disabled.
    if (_body && _world) {
        for (auto& ref : _colliders)
            if (Collider2D* c = ref.Get()) {
                // Passes false where DestroyBody and SetSimulated pass true to have the exit
                // callbacks delivered.
                _world->DropPairs(*c, false);
                c->_fixtures.clear();
            }
        _world->Native().DestroyBody(_body);
        _world->RemoveBody(*this);
    }
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    _bodyType = type;
    if (!_body) return;
    // Box2D recomputes the mass from the shapes on a type change, so ApplyMass has to follow. It
    // reads _bodyType, which is why the field is set first.
    _body->SetType(NativeType(type));
    ApplyMass();
}

Vector2 Rigidbody2D::Velocity() const { return _body ? FromNative(_body->GetLinearVelocity()) : Vector2{}; }

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    // Without a body the value is dropped, not kept for later: a velocity set while out of the
    // world is lost.
    if (!_body || _bodyType == RigidbodyType2D::Static) return;
    _body->SetLinearVelocity(ToNative(velocity));
}

float Rigidbody2D::AngularVelocity() const { return _body ? _body->GetAngularVelocity() * Mathf::Rad2Deg : 0.f; }

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!_body || _bodyType == RigidbodyType2D::Static) return;
    _body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::Position() const { return _body ? FromNative(_body->GetPosition()) : TransformPosition(); }

void Rigidbody2D::SetPosition(Vector2 position) {
    if (_body) {
        _body->SetTransform(ToNative(position), _body->GetAngle());
        // Recording the new pose here keeps PostStep from taking the teleport for simulated
        // motion; WriteTransformPosition does the same for PreStep.
        _bodyPosition = position;
    }
    WriteTransformPosition(position);
}

float Rigidbody2D::Rotation() const { return _body ? _body->GetAngle() * Mathf::Rad2Deg : TransformAngle(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (_body) {
        _body->SetTransform(_body->GetPosition(), degrees * Mathf::Deg2Rad);
        _bodyAngle = _body->GetAngle();
    }
    WriteTransformAngle(degrees);
}

void Rigidbody2D::MovePosition(Vector2 position) {
    // A pending move needs a step to carry it out, and PreStep skips disabled bodies, so without
    // simulation the move becomes a teleport.
    if (_body && _simulated) _movePosition = position;
    else SetPosition(position);
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (_body && _simulated) _moveRotation = degrees;
    else SetRotation(degrees);
}

void Rigidbody2D::AddForce(Vector2 force) {
    if (!_body) return;
    _body->ApplyForceToCenter(ToNative(force), true);
    // StepTravel needs this sum to foresee the speed the force will add; PostStep clears it. An
    // impulse needs no such tally, as it is in the velocity at once.
    _stepForce += force;
}

void Rigidbody2D::AddImpulse(Vector2 impulse) {
    if (_body) _body->ApplyLinearImpulseToCenter(ToNative(impulse), true);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives. The
    // old mass stays when this throws.
    if (!(mass > 0)) throw std::invalid_argument("mass must be positive");
    _mass = mass;
    ApplyMass();
}

void Rigidbody2D::SetDrag(float drag) {
    _drag = drag;
    if (_body) _body->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    _angularDrag = drag;
    if (_body) _body->SetAngularDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    _freezeRotation = freeze;
    if (!_body) return;
    _body->SetFixedRotation(freeze);  // resets the mass from the shapes
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    if (simulated == _simulated) return;
    _simulated = simulated;
    if (!_body) return;
    // The flag is already false when the callbacks run. They may change the collider list, so the
    // loop walks a copy.
    if (!simulated) {
        // The contacts end now, with their callbacks, as when the body leaves the world.
        for (auto& ref : std::vector<Ref<Collider2D>>(_colliders))
            if (Collider2D* c = ref.Get()) _world->DropPairs(*c, true);
        // A move left pending would otherwise start when simulation is switched on again.
        _movePosition.reset();
        _moveRotation.reset();
    }
    // A callback may have removed the body or called SetSimulated itself, so both the pointer and
    // the field are read afresh.
    if (_body) _body->SetEnabled(_simulated);
}

void Rigidbody2D::SetBullet(bool bullet) {
    _bullet = bullet;
    if (_body) _body->SetBullet(bullet);
}

namespace {
void ReadBodyType(const Field& field, const nlohmann::json& value, RigidbodyType2D& type, TemplateReader&) {
    // Names are matched exactly, case included; an unknown one throws and leaves the type as it
    // was.
    const std::string name = field.ValueAs<std::string>(value);
    if (name == "Dynamic") type = RigidbodyType2D::Dynamic;
    else if (name == "Kinematic") type = RigidbodyType2D::Kinematic;
    else if (name == "Static") type = RigidbodyType2D::Static;
    else throw field.Error("unknown body type \"" + name + "\"");
}
}  // namespace

const FieldTable& Rigidbody2D::Fields() const {
    static constexpr const char* bodyTypes[] = {"Dynamic", "Kinematic", "Static"};
    static const FieldTable table{
        Field::With<&Rigidbody2D::_bodyType, ReadBodyType>("bodyType", FieldKind::Choice, bodyTypes),
        Field::With<&Rigidbody2D::_mass, ReadPositive>("mass", FieldKind::Float),
        Field::Of<&Rigidbody2D::_drag>("drag"),
        Field::Of<&Rigidbody2D::_angularDrag>("angularDrag"),
        Field::Of<&Rigidbody2D::_freezeRotation>("freezeRotation"),
        Field::Of<&Rigidbody2D::_simulated>("simulated"),
        Field::Of<&Rigidbody2D::_bullet>("bullet")};
    return table;
}

void Rigidbody2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    // The table writes straight to the members and bypasses the setters, so a live body has to be
    // told of each setting here.
    if (_body) {
        // Read on a live body (rare): take the new settings over.
        _body->SetType(NativeType(_bodyType));
        _body->SetLinearDamping(_drag);
        _body->SetAngularDamping(_angularDrag);
        _body->SetFixedRotation(_freezeRotation);
        _body->SetBullet(_bullet);
        _body->SetEnabled(_simulated);
        // Comes after the type and the rotation lock, since both reset the mass from the shapes.
        ApplyMass();
    }
}

void Rigidbody2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (!_world) return;
    // Must run while _world is still set: dropping the pairs and destroying the native body both
    // go through it.
    DestroyBody();
    _world->RemoveBody(*this);
    _world = nullptr;
}

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
    _world = &world;
    b2BodyDef def;
    def.type = NativeType(_bodyType);
    // Stored as the transform reads now, so the first PreStep sees no change and does not teleport
    // the new body.
    _syncedPosition = TransformPosition();
    _syncedAngle = TransformAngle();
    def.position = ToNative(_syncedPosition);
    def.angle = _syncedAngle * Mathf::Deg2Rad;
    def.linearDamping = _drag;
    def.angularDamping = _angularDrag;
    def.fixedRotation = _freezeRotation;
    def.bullet = _bullet;
    def.enabled = _simulated;
    // Leads from a native body, which is what Box2D hands out, back to this component.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    _body = world.Native().CreateBody(&def);
    _bodyPosition = FromNative(_body->GetPosition());
    _bodyAngle = _body->GetAngle();
    _movePosition.reset();
    _moveRotation.reset();
    ApplyMass();

    // Colliders below that belong to this body join it now: those waiting for it, and those that
    // were static or on a body further up before this one came.
    std::vector<Collider2D*> colliders;
    gameObject().GetComponentsInChildren(colliders);
    for (Collider2D* c : colliders) {
        // A collider with another Rigidbody2D found first on the way up belongs to that one and is
        // left alone.
        if (c->_world != _world || c->GetComponentInParent<Rigidbody2D>() != this) continue;
        // Attached but without fixtures is the state DestroyBody leaves behind when the component
        // is only disabled, so only the shapes need building.
        if (c->_attached.Get() == this && c->_fixtures.empty()) {
            c->BuildFixtures();
        } else if (c->_attached.Get() != this) {
            c->Detach();
            c->Attach();
        }
    }
}

void Rigidbody2D::DestroyBody() {
    if (!_body) return;
    // The exits' callbacks may change the list: walk it as it was. Most bodies have one collider,
    // which needs no copy of the list.
    if (_colliders.size() == 1) {
        // A copy of the reference, because a callback may change the list while the collider is in
        // use.
        const Ref<Collider2D> only = _colliders.front();
        if (Collider2D* c = only.Get()) _world->DropPairs(*c, true);
    } else {
        for (auto& ref : std::vector<Ref<Collider2D>>(_colliders))
            if (Collider2D* c = ref.Get()) _world->DropPairs(*c, true);
    }
    // A callback above may have taken the body away already.
    if (!_body) return;
    // Destroying a Box2D body frees its fixtures, so the colliders must forget their pointers to
    // them.
    for (auto& ref : _colliders)
        if (Collider2D* c = ref.Get()) c->_fixtures.clear();  // they go with the body
    _world->Native().DestroyBody(_body);
    _body = nullptr;
    _movePosition.reset();
    _moveRotation.reset();
    if (IsDestroyed()) {
        // The body is going for good: its colliders fall to the next body up, or become static.
        std::vector<Ref<Collider2D>> colliders;
        // Empties the member list first, so that attaching the colliders elsewhere cannot disturb
        // the walk.
        colliders.swap(_colliders);
        for (auto& ref : colliders) {
            Collider2D* c = ref.Get();
            if (!c || c->IsDestroyed() || c->_world != _world) continue;
            c->_attached.Reset();
            c->Attach();
        }
    }
}

void Rigidbody2D::ApplyMass() {
    if (!_body) return;
    MeasureShapes();  // every change of shapes comes here
    _body->ResetMassData();
    if (_bodyType != RigidbodyType2D::Dynamic) return;
    b2MassData data;
    // Inertia grows in proportion to mass, so it is scaled by the same ratio: shapes weighing 4
    // with inertia 2 and an authored mass of 1 give 2 × 1/4 = 0.5. The centre of mass from the
    // shapes is kept. Shapes without mass give no ratio, hence zero inertia.
    _body->GetMassData(&data);
    // Keep the inertia of the shapes, scaled to the authored mass.
    if (data.mass > 0) data.I *= _mass / data.mass;
    else data.I = 0;
    data.mass = _mass;
    _body->SetMassData(&data);
}

void Rigidbody2D::MeasureShapes() {
    // Stays at this value when no shape qualifies, which is how IsSolid recognises a body that
    // meets nothing.
    _thinnest = Unmeasured;
    _reach = 0;
    if (!_body) return;
    for (const b2Fixture* f = _body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor() || !(f->GetFilterData().categoryBits & FixtureUse::MeetsSolids)) continue;
        const b2Shape* shape = f->GetShape();
        if (shape->GetType() == b2Shape::e_circle) {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            // A circle of radius 0.5 centred at (2, 0) gives a depth of 0.5 and a reach of 2.5.
            _thinnest = std::min(_thinnest, circle->m_radius);
            _reach = std::max(_reach, circle->m_p.Length() + circle->m_radius);
        } else if (shape->GetType() == b2Shape::e_polygon) {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int i = 0; i < polygon->m_count; ++i) {
                // Vertex i lies on the edge of normal i, so the dot product is the distance from
                // the centroid to that edge. A 2 by 1 box centred on the origin has edges 1 and
                // 0.5 away: depth 0.5, reach about 1.118, each plus the polygon's radius.
                const b2Vec2 fromCentre = polygon->m_vertices[i] - polygon->m_centroid;
                _thinnest = std::min(_thinnest, b2Dot(polygon->m_normals[i], fromCentre) + polygon->m_radius);
                _reach = std::max(_reach, polygon->m_vertices[i].Length() + polygon->m_radius);
            }
        }
        // Outlines (loops) have no inside to cross: they bound no move.
    }
}

float Rigidbody2D::StepTravel(float dt) const {
    if (!_body || !_body->IsEnabled() || _bodyType == RigidbodyType2D::Static || !IsSolid()) return 0;
    Vector2 velocity = FromNative(_body->GetLinearVelocity());
    // Counts the forces waiting for this step: speed 3 with force 10 along it, mass 2 and dt 0.02
    // becomes 3.1, a travel of 0.062.
    if (_bodyType == RigidbodyType2D::Dynamic) velocity += _stepForce * (dt / _mass);
    float travel = velocity.Magnitude() * dt;
    // The farthest point covers an arc of angle times reach; adding it in full assumes that turn
    // and motion point the same way, so the sum errs on the high side.
    if (!_body->IsFixedRotation()) travel += std::fabs(_body->GetAngularVelocity()) * dt * _reach;
    return travel;
}

Vector2 Rigidbody2D::TransformPosition() const { return transform().Position(); }

float Rigidbody2D::TransformAngle() const {
    // A turned transform mirrors x: for the body's frame that is the opposite angle.
    const Transform& t = transform();
    return t.Turned() ? -t.Angle() : t.Angle();
}

void Rigidbody2D::WriteTransformPosition(Vector2 position) {
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.Position().z});
    // Read back instead of copied from the argument: PreStep compares exactly, and any rounding in
    // the transform would look like a move by game code.
    _syncedPosition = TransformPosition();
}

void Rigidbody2D::WriteTransformAngle(float degrees) {
    Transform& t = transform();
    const bool turned = t.Turned();
    // The inverse of TransformAngle: for a turned transform 30 is written as -30 with y at 180,
    // and reads back as 30.
    t.SetEulerAngles({0, turned ? 180.f : 0.f, turned ? -degrees : degrees});
    _syncedAngle = TransformAngle();
}

void Rigidbody2D::PreStep(float dt) {
    // Expects a body to exist. While it is disabled the synced pose stays old, so a transform
    // moved meanwhile is picked up in the first step after enabling.
    if (!_body->IsEnabled()) return;
    const Vector2 position = TransformPosition();
    const float angle = TransformAngle();
    if (position != _syncedPosition || angle != _syncedAngle) {
        _body->SetTransform(ToNative(position), angle * Mathf::Deg2Rad);
        _syncedPosition = position;
        _syncedAngle = angle;
        // Keeps PostStep from writing this same pose back to the transform.
        _bodyPosition = position;
        _bodyAngle = _body->GetAngle();
    }
    if (_bodyType == RigidbodyType2D::Static) {
        _movePosition.reset();
        _moveRotation.reset();
        return;
    }
    // Taken after the teleport above, so the step starts from the new place.
    _stepStartCenter = FromNative(_body->GetWorldCenter());
    _stepStartAngle = _body->GetAngle();
    // A move is a velocity for one step; for a dynamic body it makes up for the drag the
    // solver applies before integrating, so that an unobstructed move arrives exactly.
    if (_movePosition) {
        const b2Vec2 v = _body->GetLinearVelocity();
        _velocityBeforeMove = {v.x, v.y};
        // From x = 2 to 3 with dt 0.02 takes 50 units/s. With drag 5 a dynamic body is given 50 ×
        // 1.1 = 55, which the solver's damping brings back to 50.
        Vector2 needed = (*_movePosition - FromNative(_body->GetPosition())) / dt;
        if (_bodyType == RigidbodyType2D::Dynamic) needed *= 1 + dt * _drag;
        _body->SetLinearVelocity(ToNative(needed));
    }
    if (_moveRotation) {
        _angularVelocityBeforeMove = _body->GetAngularVelocity();
        // The difference is not wrapped to the shorter way: from 0 to 350 degrees the body turns
        // 350 degrees forward.
        float needed = (*_moveRotation * Mathf::Deg2Rad - _body->GetAngle()) / dt;
        if (_bodyType == RigidbodyType2D::Dynamic) needed *= 1 + dt * _angularDrag;
        _body->SetAngularVelocity(needed);
    }
}

void Rigidbody2D::PostStep() {
    // Cleared before the early return, so no force is counted again in a later step.
    _stepForce = {};
    if (!_body->IsEnabled() || _bodyType == RigidbodyType2D::Static) return;
    if (_movePosition) {
        // Kinematic moves meet nothing on the way: land exactly. Dynamic ones stay where the
        // solver stopped them.
        if (_bodyType == RigidbodyType2D::Kinematic) _body->SetTransform(ToNative(*_movePosition), _body->GetAngle());
        // Also discards what collisions did to the velocity during the move.
        _body->SetLinearVelocity(ToNative(_velocityBeforeMove));
        _movePosition.reset();
    }
    if (_moveRotation) {
        // With rotation frozen, a dynamic body is set to the target angle outright too. The
        // position is read from the body again, so a move finished just above is kept.
        if (_bodyType == RigidbodyType2D::Kinematic || _freezeRotation)
            _body->SetTransform(_body->GetPosition(), *_moveRotation * Mathf::Deg2Rad);
        _body->SetAngularVelocity(_angularVelocityBeforeMove);
        _moveRotation.reset();
    }
    const Vector2 position = FromNative(_body->GetPosition());
    // A body that did not move leaves the transform untouched, so repeated conversions cannot make
    // a resting object drift. When it did, the write also refreshes the synced pose, and the next
    // PreStep finds nothing to push.
    if (position != _bodyPosition) {
        WriteTransformPosition(position);
        _bodyPosition = position;
    }
    const float angle = _body->GetAngle();
    if (angle != _bodyAngle) {
        WriteTransformAngle(angle * Mathf::Rad2Deg);
        _bodyAngle = angle;
    }
}
