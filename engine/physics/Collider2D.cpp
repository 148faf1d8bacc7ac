#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/FieldTable.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics/FixtureUse.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
// Shapes thinner than this touch nothing and would be degenerate for the solver.
constexpr float MinExtent = b2_linearSlop;
// Frames that differ by less than this are the same (transform write-back rounding).
constexpr float FrameTolerance = 1e-5f;

b2Vec2 ToNative(Vector2 v) { return {v.x, v.y}; }

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) <= FrameTolerance && std::fabs(a.y - b.y) <= FrameTolerance; }

// Collider-local points into a frame: the transform's world mapping, then the host's inverse.
struct PointMap {
    Vector2 origin, axisX, axisY;
    Vector2 operator()(Vector2 p) const { return origin + axisX * p.x + axisY * p.y; }
};
}  // namespace

Collider2D::~Collider2D() {
    // Normally gone at OnDisable; still in a world here means it was never disabled.
    if (_world) {
        _world->DropPairs(*this, false);
        DestroyFixtures();
        _world->RemoveCollider(*this);
    }
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == _offset) return;
    _offset = offset;
    ShapesChanged();
}

void Collider2D::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    _isTrigger = isTrigger;
    ShapesChanged();
}

int Collider2D::Layer() const { return _layer >= 0 ? _layer : gameObject().Layer(); }

void Collider2D::SetLayer(int layer) {
    if (layer < -1 || layer > 31) throw std::out_of_range("layer must be 0..31");
    _layer = layer;
    ShapesChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    if (_world) return _attached.Get();
    return GetComponentInParent<Rigidbody2D>();
}

::Bounds Collider2D::Bounds() const {
    std::vector<ColliderShape> shapes;
    CollectShapes(shapes);
    const Transform& t = transform();
    const Vector3 p = t.Position();
    if (shapes.empty()) return {{p.x, p.y, 0}, {}};
    const Vector2 o = t.TransformPoint({0, 0, 0});
    const PointMap map{o, Vector2(t.TransformPoint({1, 0, 0})) - o, Vector2(t.TransformPoint({0, 1, 0})) - o};
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto include = [&](Vector2 q) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    };
    const float scale = std::max(map.axisX.Magnitude(), map.axisY.Magnitude());
    for (const ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) {
            const Vector2 c = map(s.center);
            const float r = s.radius * scale;
            include(c - Vector2{r, r});
            include(c + Vector2{r, r});
        } else if (s.kind == ColliderShape::Kind::Box) {
            for (float sx : {-1.f, 1.f})
                for (float sy : {-1.f, 1.f}) include(map(s.center + Vector2{sx * s.halfSize.x, sy * s.halfSize.y}));
        } else {
            for (Vector2 corner : s.points) include(map(corner));
        }
    }
    const Vector2 c = (lo + hi) * 0.5f, size = hi - lo;
    return {{c.x, c.y, 0}, {size.x, size.y, 0}};
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    for (const b2Fixture* f : _fixtures)
        if (f->TestPoint(ToNative(point))) return true;
    return false;
}

namespace {
void ReadLayer(const Field& field, const nlohmann::json& value, int& layer, TemplateReader&) {
    const int read = field.ValueAs<int>(value);
    if (read < -1 || read > 31) throw field.Error("must be 0..31");
    layer = read;
}
}  // namespace

const FieldTable& Collider2D::Fields() const {
    static const FieldTable table{Field::Of<&Collider2D::_offset>("offset"), Field::Of<&Collider2D::_isTrigger>("isTrigger"),
                                  Field::With<&Collider2D::_layer, ReadLayer>("layer", FieldKind::Int)};
    return table;
}

void Collider2D::ReadFields(const nlohmann::json& fields, TemplateReader& reader) {
    Component::ReadFields(fields, reader);
    ShapesChanged();
}

void Collider2D::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!_world) return;
    Detach();
    // A callback of the exits may have removed it already.
    if (_world) _world->RemoveCollider(*this);
}

void Collider2D::ShapesChanged() {
    if (!_world || !HostBody()) return;
    DestroyFixtures();
    BuildFixtures();
}

void Collider2D::Attach() {
    Rigidbody2D* body = GetComponentInParent<Rigidbody2D>();
    if (body) {
        _attached = body;
        auto& list = body->_colliders;
        if (std::find(list.begin(), list.end(), Ref<Collider2D>(this)) == list.end()) list.emplace_back(this);
        // A body not in the world yet builds its colliders when it comes.
        if (body->_body && body->_world == _world) BuildFixtures();
        return;
    }
    b2BodyDef def;
    def.type = b2_staticBody;
    const Transform& t = transform();
    _ownSyncedPosition = t.Position();
    _ownSyncedAngle = t.Turned() ? -t.Angle() : t.Angle();
    def.position = ToNative(_ownSyncedPosition);
    def.angle = _ownSyncedAngle * Mathf::Deg2Rad;
    _ownBody = _world->Native().CreateBody(&def);
    BuildFixtures();
}

void Collider2D::Detach() {
    _world->DropPairs(*this, true);
    // An exit callback may have detached it already.
    if (!_world) return;
    DestroyFixtures();
    if (_ownBody) {
        _world->Native().DestroyBody(_ownBody);
        _ownBody = nullptr;
    }
    if (Rigidbody2D* body = _attached.Get()) {
        auto& list = body->_colliders;
        list.erase(std::remove(list.begin(), list.end(), Ref<Collider2D>(this)), list.end());
    }
    _attached.Reset();
}

b2Body* Collider2D::HostBody() const {
    if (_ownBody) return _ownBody;
    Rigidbody2D* body = _attached.Get();
    return body && body->_world == _world ? body->_body : nullptr;
}

Collider2D::HostFrame Collider2D::ComputeHostFrame() const {
    const Transform& t = transform();
    Rigidbody2D* body = _ownBody ? nullptr : _attached.Get();
    if (_ownBody || &body->transform() == &t) {
        // On the host's own transform only scale and the turn remain: the host's angle undoes the
        // transform's (a turn mirrors x, and the host angle is the mirrored one).
        const Vector3 scale = t.LossyScale();
        return {{}, {t.Turned() ? -scale.x : scale.x, 0}, {0, scale.y}};
    }
    const Vector2 hostPosition = body->TransformPosition();
    const float hostAngle = body->TransformAngle();
    auto toHost = [&](Vector3 world) {
        return Vector2(Mathf::RotateAboutZ(Vector3(Vector2(world) - hostPosition), -hostAngle));
    };
    const Vector2 o = toHost(t.TransformPoint({0, 0, 0}));
    return {o, toHost(t.TransformPoint({1, 0, 0})) - o, toHost(t.TransformPoint({0, 1, 0})) - o};
}

void Collider2D::BuildFixtures() {
    b2Body* host = HostBody();
    if (!host) return;
    _dirty = false;
    _builtFrame = ComputeHostFrame();
    _builtLayer = Layer();
    const PointMap map{_builtFrame.origin, _builtFrame.axisX, _builtFrame.axisY};
    const float scaleX = _builtFrame.axisX.Magnitude(), scaleY = _builtFrame.axisY.Magnitude();

    std::vector<ColliderShape> shapes;
    CollectShapes(shapes);
    // A mirrored frame turns loops the other way round: their solid side must stay on the left.
    const bool mirrored = _builtFrame.axisX.x * _builtFrame.axisY.y - _builtFrame.axisX.y * _builtFrame.axisY.x < 0;
    b2FixtureDef def;
    def.restitution = 0;
    def.isSensor = _isTrigger;
    // Layers are the world's own test (PhysicsWorld's contact filter): Box2D's 16 category bits
    // hold what the fixture takes part in instead.
    def.filter.maskBits = 0xFFFF;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    std::vector<b2Vec2> corners;
    for (const ColliderShape& s : shapes) {
        def.filter.categoryBits = FixtureUse::BitsOf(s.use);
        // Outlines are walls: what presses into them glides along instead of being held back.
        def.friction = s.kind == ColliderShape::Kind::Loop ? 0.f : 0.4f;
        // Shapes that only stand in for the inside of an outline add nothing to the body's mass.
        def.density = s.use == ColliderShape::Use::TriggersAndQueries ? 0.f : 1.f;
        if (s.kind == ColliderShape::Kind::Circle) {
            b2CircleShape circle;
            circle.m_p = ToNative(map(s.center));
            circle.m_radius = std::fabs(s.radius) * std::max(scaleX, scaleY);
            if (circle.m_radius < MinExtent) continue;
            def.shape = &circle;
            _fixtures.push_back(host->CreateFixture(&def));
        } else if (s.kind == ColliderShape::Kind::Box) {
            const float hx = std::fabs(s.halfSize.x) * scaleX, hy = std::fabs(s.halfSize.y) * scaleY;
            if (hx < MinExtent || hy < MinExtent) continue;
            b2PolygonShape box;
            // A mirrored frame flips the box onto itself: its x axis gives the angle.
            box.SetAsBox(hx, hy, ToNative(map(s.center)), std::atan2(_builtFrame.axisX.y, _builtFrame.axisX.x));
            def.shape = &box;
            _fixtures.push_back(host->CreateFixture(&def));
        } else {
            corners.clear();
            for (Vector2 p : s.points) {
                const b2Vec2 q = ToNative(map(p));
                // Corners closer than the solver's tolerance would make a degenerate side.
                if (corners.empty() || b2DistanceSquared(corners.back(), q) > MinExtent * MinExtent) corners.push_back(q);
            }
            while (corners.size() > 1 && b2DistanceSquared(corners.back(), corners.front()) <= MinExtent * MinExtent) corners.pop_back();
            if (corners.size() < 3) continue;
            if (mirrored) std::reverse(corners.begin(), corners.end());
            b2ChainShape loop;
            loop.CreateLoop(corners.data(), static_cast<int32>(corners.size()));
            def.shape = &loop;
            _fixtures.push_back(host->CreateFixture(&def));
        }
    }
    if (Rigidbody2D* body = _attached.Get(); body && !_ownBody) body->ApplyMass();
}

void Collider2D::DestroyFixtures() {
    if (_fixtures.empty()) return;
    if (b2Body* host = HostBody())
        for (b2Fixture* f : _fixtures) host->DestroyFixture(f);
    _fixtures.clear();
    if (Rigidbody2D* body = _attached.Get(); body && !_ownBody && body->_body) body->ApplyMass();
}

void Collider2D::PreStep() {
    if (_ownBody) {
        // A static collider moved by game code follows its transform.
        const Transform& t = transform();
        const Vector2 position = t.Position();
        const float angle = t.Turned() ? -t.Angle() : t.Angle();
        if (position != _ownSyncedPosition || angle != _ownSyncedAngle) {
            _ownSyncedPosition = position;
            _ownSyncedAngle = angle;
            _ownBody->SetTransform(ToNative(position), angle * Mathf::Deg2Rad);
        }
    } else if (!HostBody()) {
        return;  // waiting for its body
    }
    const HostFrame frame = ComputeHostFrame();
    if (_dirty || !Near(frame.origin, _builtFrame.origin) || !Near(frame.axisX, _builtFrame.axisX) ||
        !Near(frame.axisY, _builtFrame.axisY)) {
        DestroyFixtures();
        BuildFixtures();
    } else if (Layer() != _builtLayer) {
        // Rebuilt rather than refiltered: new shapes find their pairs within the coming step.
        DestroyFixtures();
        BuildFixtures();
    }
}
