#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_time_of_impact.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FixtureUse.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TilemapCollider2D.h"

namespace {
b2Vec2 ToNative(Vector2 v) { return {v.x, v.y}; }
Vector2 FromNative(b2Vec2 v) { return {v.x, v.y}; }
Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

// Whether a query over `layerMask` sees the fixture.
bool Queried(b2Fixture* f, std::uint32_t layerMask) {
    return (f->GetFilterData().categoryBits & FixtureUse::Queried) && ((1u << ColliderOf(f)->Layer()) & layerMask);
}

void CheckLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer must be 0..31");
}

// Leaves a delivery counted while it runs, whatever happens inside.
struct DeliveryScope {
    explicit DeliveryScope(int& counter) : _counter(counter) { ++_counter; }
    ~DeliveryScope() { --_counter; }
    DeliveryScope(const DeliveryScope&) = delete;
    DeliveryScope& operator=(const DeliveryScope&) = delete;
    int& _counter;
};
}  // namespace

// Keeps the velocities of solid pairs as they first touch: after the step the solver has already
// taken the impact out of them.
class PhysicsWorld::ContactListener final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        const b2Vec2 va = contact->GetFixtureA()->GetBody()->GetLinearVelocity();
        const b2Vec2 vb = contact->GetFixtureB()->GetBody()->GetLinearVelocity();
        velocities[contact] = {vb.x - va.x, vb.y - va.y};
    }
    std::unordered_map<const b2Contact*, Vector2> velocities;
};

// Which fixtures may touch: what each takes part in, then the layer matrix on all 32 layers
// (Box2D's own filter holds only 16).
class PhysicsWorld::LayerFilter final : public b2ContactFilter {
public:
    explicit LayerFilter(const PhysicsWorld& world) : _world(world) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const std::uint16_t needA = b->IsSensor() ? FixtureUse::MeetsTriggers : FixtureUse::MeetsSolids;
        const std::uint16_t needB = a->IsSensor() ? FixtureUse::MeetsTriggers : FixtureUse::MeetsSolids;
        if (!(a->GetFilterData().categoryBits & needA) || !(b->GetFilterData().categoryBits & needB)) return false;
        return (_world._masks[ColliderOf(a)->Layer()] >> ColliderOf(b)->Layer()) & 1u;
    }

private:
    const PhysicsWorld& _world;
};

PhysicsWorld::PhysicsWorld()
    : _world(std::make_unique<b2World>(b2Vec2(0, 0))), _listener(std::make_unique<ContactListener>()),
      _filter(std::make_unique<LayerFilter>(*this)) {
    RegisterComponents();
    for (std::uint32_t& mask : _masks) mask = AllLayers;
    _world->SetContactListener(_listener.get());
    _world->SetContactFilter(_filter.get());
    // Sleeping bodies skip contact updates, which would leave pairs stale after a teleport or a
    // rebuilt shape; the game's actors rarely rest anyway, and culled ones leave the world.
    _world->SetAllowSleeping(false);
    // Continuous collision is chosen step by step (NeedsSweep).
}

PhysicsWorld::~PhysicsWorld() {
    if (_current == this) _current = nullptr;
    // The components outlive the world here: they forget it and stay out.
    for (Collider2D* c : _colliders) {
        c->_world = nullptr;
        c->_fixtures.clear();
        c->_ownBody = nullptr;
        c->_attached.Reset();
        c->_pairLinks.clear();
    }
    for (Rigidbody2D* b : _bodies) {
        b->_world = nullptr;
        b->_body = nullptr;
        b->_colliders.clear();
    }
}

void PhysicsWorld::RegisterComponents() {
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<CircleCollider2D>("CircleCollider2D");
    ComponentRegistry::Register<TilemapCollider2D>("TilemapCollider2D");
}

void PhysicsWorld::Step(float dt) {
    if (_delivering) throw std::logic_error("PhysicsWorld::Step called from a physics callback");
    if (!(dt > 0)) return;
    bool sweptByBox2D = false;  // a solid kinematic or bullet body is on the move
    for (std::size_t i = 0; i < _bodies.Size(); ++i) {
        PrefetchAhead(_bodies, i);
        Rigidbody2D* b = _bodies[i];
        if (!b->_body) continue;
        b->PreStep(dt);
        if ((b->_bodyType == RigidbodyType2D::Kinematic || b->_bullet) && b->StepTravel(dt) > 0) sweptByBox2D = true;
    }
    for (std::size_t i = 0; i < _colliders.Size(); ++i) {
        PrefetchAhead(_colliders, i);
        _colliders[i]->PreStep();
    }
    const bool nativeSweep = sweptByBox2D && NeedsNativeSweep(dt);
    _world->SetContinuousPhysics(nativeSweep);
    _listener->velocities.clear();
    _world->Step(dt, _velocityIterations, _positionIterations);
    for (std::size_t i = 0; i < _bodies.Size(); ++i) {
        PrefetchAhead(_bodies, i);
        Rigidbody2D* b = _bodies[i];
        if (!b->_body) continue;
        if (!nativeSweep) StopTunnelling(*b);
        b->PostStep();
    }
    GatherPairs();
    DeliverQueued();
}

// Box2D's continuous collision sweeps every dynamic body against everything static near it,
// and walks the whole contact list again after each impact it finds: in a crowd pressing on
// walls and trees that is most of a step. Walking (at most about 4 units a second, 0.08 a step)
// cannot cross anything, but a knockback is a MovePosition whose target the tween sets once a
// frame, so after a long frame (up to a third of a second) a push of 1.5 units arrives in a
// single step, while a body of radius 0.25 passes the thinnest static box (0.5 units deep) with
// 0.5; jumps cover up to 3 units a step. So the world sweeps only the bodies that moved far
// (StopTunnelling), and leaves it to Box2D in the rare steps where a solid kinematic or bullet
// body (which Box2D also sweeps against dynamic bodies) moves fast enough to pass through one.
bool PhysicsWorld::NeedsNativeSweep(float dt) const {
    float thinnest = Rigidbody2D::Unmeasured, fastestDynamic = 0, fastestOther = 0;
    for (const Rigidbody2D* b : _bodies) {
        if (!b->_body || !b->IsSolid() || b->_bodyType == RigidbodyType2D::Static) continue;
        thinnest = std::min(thinnest, b->_thinnest);
        const float travel = b->StepTravel(dt);
        if (b->_bodyType == RigidbodyType2D::Dynamic) fastestDynamic = std::max(fastestDynamic, travel);
        if (b->_bodyType == RigidbodyType2D::Kinematic || b->_bullet) fastestOther = std::max(fastestOther, travel);
    }
    return fastestOther > 0 && fastestDynamic + fastestOther >= thinnest;
}

// A solid shape that moved less than its own least depth cannot have passed through anything:
// its centre stayed on the near side of any outline it entered, and the solver pushes it back
// out that way. A body that moved farther (by itself, pushed or corrected) is swept from where
// it started against the static and kinematic shapes on its way, and put back where it first
// met one of them; from there the next step's contact stops it. Shapes it already touched in
// this step were held by the solver and are left out, so that it still slides along them.
void PhysicsWorld::StopTunnelling(Rigidbody2D& body) {
    b2Body* native = body._body;
    if (body._bodyType != RigidbodyType2D::Dynamic || !body.IsSolid() || !native->IsEnabled()) return;
    b2Sweep sweep;
    sweep.localCenter = native->GetLocalCenter();
    sweep.c0 = ToNative(body._stepStartCenter);
    sweep.c = native->GetWorldCenter();
    sweep.a0 = body._stepStartAngle;
    sweep.a = native->GetAngle();
    sweep.alpha0 = 0;
    const float travel = (sweep.c - sweep.c0).Length() + std::fabs(sweep.a - sweep.a0) * body._reach;
    if (travel < body._thinnest) return;

    b2Transform start, end;
    sweep.GetTransform(&start, 0);
    sweep.GetTransform(&end, 1);
    struct Query final : b2QueryCallback {
        std::vector<b2Fixture*> found;
        bool ReportFixture(b2Fixture* f) override {
            // Static and kinematic shapes only: dynamic ones meet in the solver. A loop reports
            // once for each of its pieces in the box.
            if (f->GetBody()->GetType() != b2_dynamicBody && !f->IsSensor() &&
                std::find(found.begin(), found.end(), f) == found.end())
                found.push_back(f);
            return true;
        }
    };
    auto touching = [native](const b2Fixture* own, const b2Fixture* other, int child) {
        for (b2ContactEdge* edge = native->GetContactList(); edge; edge = edge->next) {
            const b2Contact* c = edge->contact;
            if (!c->IsTouching()) continue;
            if ((c->GetFixtureA() == own && c->GetFixtureB() == other && c->GetChildIndexB() == child) ||
                (c->GetFixtureB() == own && c->GetFixtureA() == other && c->GetChildIndexA() == child))
                return true;
        }
        return false;
    };
    float first = 1;
    for (b2Fixture* own = native->GetFixtureList(); own; own = own->GetNext()) {
        const b2Shape::Type type = own->GetShape()->GetType();
        if (own->IsSensor() || !(own->GetFilterData().categoryBits & FixtureUse::MeetsSolids) ||
            (type != b2Shape::e_circle && type != b2Shape::e_polygon))
            continue;
        b2AABB from, to, box;
        own->GetShape()->ComputeAABB(&from, start, 0);
        own->GetShape()->ComputeAABB(&to, end, 0);
        box.Combine(from, to);
        Query query;
        _world->QueryAABB(&query, box);
        for (b2Fixture* other : query.found) {
            if (!_filter->ShouldCollide(own, other)) continue;
            const b2Body* host = other->GetBody();
            b2Sweep still;
            still.localCenter = host->GetLocalCenter();
            still.c0 = still.c = host->GetWorldCenter();
            still.a0 = still.a = host->GetAngle();
            still.alpha0 = 0;
            for (int child = 0; child < other->GetShape()->GetChildCount(); ++child) {
                if (!b2TestOverlap(box, other->GetAABB(child)) || touching(own, other, child)) continue;
                b2TOIInput input;
                input.proxyA.Set(own->GetShape(), 0);
                input.proxyB.Set(other->GetShape(), child);
                input.sweepA = sweep;
                input.sweepB = still;
                input.tMax = first;
                b2TOIOutput output;
                b2TimeOfImpact(&output, &input);
                if (output.state == b2TOIOutput::e_touching && output.t < first) first = output.t;
            }
        }
    }
    if (first >= 1) return;
    b2Transform at;
    sweep.GetTransform(&at, first);
    native->SetTransform(at.p, sweep.a0 + first * (sweep.a - sweep.a0));
}

// A crowd's bodies and colliders lie apart in memory, and a pass over them would wait for each
// in turn: asking early for the ones a few places ahead lets the loads overlap. Two stages: the
// component itself, then, once it has come, what it points to (its transform, a body's Box2D
// body).
template <class List>
void PhysicsWorld::PrefetchAhead(const List& list, std::size_t index) {
    if (index + 2 * PrefetchDistance < list.Size()) {
        const char* object = reinterpret_cast<const char*>(list[index + 2 * PrefetchDistance]);
        __builtin_prefetch(object);
        __builtin_prefetch(object + 64);
    }
    if (index + PrefetchDistance >= list.Size()) return;
    const auto* ahead = list[index + PrefetchDistance];
    __builtin_prefetch(&ahead->transform());
    if constexpr (std::is_same_v<decltype(ahead), const Rigidbody2D*>)
        if (ahead->_body) __builtin_prefetch(ahead->_body);
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
    CheckLayer(a);
    CheckLayer(b);
    if (collide) {
        _masks[a] |= 1u << b;
        _masks[b] |= 1u << a;
    } else {
        _masks[a] &= ~(1u << b);
        _masks[b] &= ~(1u << a);
    }
    // Rebuilt rather than refiltered: new shapes find their pairs within the coming step.
    for (Collider2D* c : _colliders) c->ShapesChanged();
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
    CheckLayer(a);
    CheckLayer(b);
    return (_masks[a] >> b) & 1u;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return _masks[layer];
}

Collider2D* PhysicsWorld::OverlapPoint(Vector2 point, std::uint32_t layerMask) const {
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        std::uint32_t mask;
        Collider2D* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (Queried(f, mask) && f->TestPoint(point)) {
                found = ColliderOf(f);
                return false;
            }
            return true;
        }
    } query;
    query.point = ToNative(point);
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = query.point;
    box.upperBound = query.point;
    _world->QueryAABB(&query, box);
    return query.found;
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask) const {
    struct Query final : b2QueryCallback {
        b2CircleShape circle;
        std::uint32_t mask;
        std::vector<Collider2D*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (!Queried(f, mask)) return true;
            b2Transform identity;
            identity.SetIdentity();
            if (!b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform())) return true;
            Collider2D* c = ColliderOf(f);
            if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
            return true;
        }
    } query;
    query.circle.m_p = ToNative(center);
    query.circle.m_radius = radius;
    query.mask = layerMask;
    b2AABB box;
    box.lowerBound = ToNative(center - Vector2{radius, radius});
    box.upperBound = ToNative(center + Vector2{radius, radius});
    _world->QueryAABB(&query, box);
    return std::move(query.found);
}

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask) const {
    const Vector2 dir = direction.Normalized();
    if (dir == Vector2{} || !(distance > 0)) return {};
    struct Query final : b2RayCastCallback {
        std::uint32_t mask;
        RaycastHit2D hit;
        float length;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            if (!Queried(f, mask)) return -1;  // not there: go on
            hit = {ColliderOf(f), FromNative(point), FromNative(normal), fraction * length};
            return fraction;  // look only nearer from now on
        }
    } query;
    query.mask = layerMask;
    query.length = distance;
    _world->RayCast(&query, ToNative(origin), ToNative(origin + dir * distance));
    return query.hit;
}

void PhysicsWorld::SetIterations(int velocityIterations, int positionIterations) {
    _velocityIterations = velocityIterations;
    _positionIterations = positionIterations;
}

void PhysicsWorld::BodyPlace::operator()(Rigidbody2D* body, std::size_t index) const { body->_worldIndex = index; }

void PhysicsWorld::ColliderPlace::operator()(Collider2D* collider, std::size_t index) const { collider->_worldIndex = index; }

void PhysicsWorld::AddBody(Rigidbody2D& body) {
    _bodies.Add(&body);
    body.CreateBody(*this);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& body) { _bodies.RemoveAt(body._worldIndex); }

void PhysicsWorld::AddCollider(Collider2D& collider) {
    collider._world = this;
    _colliders.Add(&collider);
    collider.Attach();
}

void PhysicsWorld::RemoveCollider(Collider2D& collider) {
    _colliders.RemoveAt(collider._worldIndex);
    collider._world = nullptr;
}

void PhysicsWorld::GatherPairs() {
    ++_stamp;
    auto& enters = _queues[static_cast<int>(EventKind::TriggerEnter)];
    for (b2Contact* contact = _world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        const bool trigger = fa->IsSensor() || fb->IsSensor();
        std::size_t index = _pairs.Find(*ca, *cb);
        if (index != ContactPairs::None) {
            ContactPairs::Pair& pair = _pairs[index];
            if (pair.stamp == _stamp) continue;  // a second shape of the same pair
            pair.stamp = _stamp;
            if (pair.trigger == trigger) {
                if (trigger) _queues[static_cast<int>(EventKind::TriggerStay)].push_back({EventKind::TriggerStay, pair.a, pair.b, {}, {}, {}, 0});
                continue;
            }
            // A collider switched between trigger and solid while touching: the old kind of
            // contact ends and the new one begins.
            const EventKind exit = pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
            _queues[static_cast<int>(exit)].push_back({exit, pair.a, pair.b, {}, {}, {}, 0});
            pair.trigger = trigger;
        } else {
            index = _pairs.Add(*ca, *cb, trigger, _stamp);
        }
        const ContactPairs::Pair& pair = _pairs[index];
        if (trigger) {
            enters.push_back({EventKind::TriggerEnter, pair.a, pair.b, {}, {}, {}, 0});
            continue;
        }
        Event e{EventKind::CollisionEnter, pair.a, pair.b, {}, {}, {}, 0};
        const bool swapped = pair.a != ca;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        e.pointCount = contact->GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount; ++i) e.points[i] = FromNative(manifold.points[i]);
        e.normal = FromNative(manifold.normal);
        auto v = _listener->velocities.find(contact);
        if (v != _listener->velocities.end()) {
            e.relativeVelocity = v->second;
        } else {
            const b2Vec2 va = fa->GetBody()->GetLinearVelocity(), vb = fb->GetBody()->GetLinearVelocity();
            e.relativeVelocity = {vb.x - va.x, vb.y - va.y};
        }
        if (swapped) {
            e.normal = -e.normal;
            e.relativeVelocity = -e.relativeVelocity;
        }
        _queues[static_cast<int>(EventKind::CollisionEnter)].push_back(e);
    }
    // Pairs no contact touched in this step have ended. A removal moves the last pair into the
    // hole, which is then looked at in its turn.
    for (std::size_t i = 0; i < _pairs.Size();) {
        const ContactPairs::Pair& pair = _pairs[i];
        if (pair.stamp == _stamp) {
            ++i;
            continue;
        }
        const EventKind exit = pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        _queues[static_cast<int>(exit)].push_back({exit, pair.a, pair.b, {}, {}, {}, 0});
        _pairs.RemoveAt(i);
    }
}

void PhysicsWorld::DeliverQueued() {
    DeliveryScope scope(_delivering);
    for (auto& queue : _queues)
        for (std::size_t i = 0; i < queue.size(); ++i) Deliver(queue[i]);
    for (auto& queue : _queues) queue.clear();
}

void PhysicsWorld::DropPairs(Collider2D& collider, bool deliver) {
    if (ContactPairs::CountOf(collider) == 0) return;
    std::vector<Event> exits;
    for (std::size_t i; (i = ContactPairs::AnyOf(collider)) != ContactPairs::None;) {
        const ContactPairs::Pair& pair = _pairs[i];
        const EventKind exit = pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        if (deliver) exits.push_back({exit, pair.a, pair.b, {}, {}, {}, 0});
        _pairs.RemoveAt(i);
        ++_pairsEnded;
    }
    if (!deliver) return;
    DeliveryScope scope(_delivering);
    for (const Event& e : exits) Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
    if (!e.a || !e.b) return;
    DeliverSide(e, true);
    DeliverSide(e, false);
}

void PhysicsWorld::DeliverSide(const Event& e, bool sideA) {
    const bool ongoing = e.kind == EventKind::TriggerEnter || e.kind == EventKind::TriggerStay || e.kind == EventKind::CollisionEnter;
    // An enter or stay whose pair an earlier callback ended is not news any more. Pairs end
    // rarely during a delivery: look the pair up again only when one has.
    std::uint64_t seenEnds = ~std::uint64_t{0};
    auto live = [&] {
        if (!e.a || !e.b) return false;
        if (!ongoing || seenEnds == _pairsEnded) return true;
        seenEnds = _pairsEnded;
        return _pairs.Find(*e.a, *e.b) != ContactPairs::None;
    };
    if (!live()) return;
    Collider2D& self = sideA ? *e.a : *e.b;
    const Ref<Collider2D>& other = sideA ? e.b : e.a;

    const std::size_t base = _receivers.size();
    GameObject& own = self.gameObject();
    // The first component of an object is its Transform, which has no contact hooks.
    const auto& ownComponents = own.Components();
    for (std::size_t i = 1; i < ownComponents.size(); ++i) _receivers.emplace_back(ownComponents[i].get());
    Rigidbody2D* body = self.AttachedRigidbody();
    if (body && &body->gameObject() != &own) {
        const auto& bodyComponents = body->gameObject().Components();
        for (std::size_t i = 1; i < bodyComponents.size(); ++i) _receivers.emplace_back(bodyComponents[i].get());
    }
    const std::size_t end = _receivers.size();

    Collision2D collision;
    const bool solid = e.kind == EventKind::CollisionEnter || e.kind == EventKind::CollisionExit;
    if (solid) {
        collision.collider = other.Get();
        collision.otherCollider = &self;
        collision.rigidbody = other->AttachedRigidbody();
        collision.otherRigidbody = body;
        collision.relativeVelocity = sideA ? e.relativeVelocity : -e.relativeVelocity;
        collision.contactCount = e.pointCount;
        const Vector2 normal = sideA ? -e.normal : e.normal;
        for (int i = 0; i < e.pointCount; ++i) collision.contacts[i] = {e.points[i], normal};
    }

    static constexpr const char* Hooks[] = {"OnTriggerEnter2D", "OnTriggerStay2D", "OnTriggerExit2D", "OnCollisionEnter2D",
                                             "OnCollisionExit2D"};
    for (std::size_t i = base; i < end; ++i) {
        Component* c = _receivers[i].Get();
        if (!c || c->IsDestroyed() || !c->IsActiveAndEnabled() || c->gameObject().IsDestroyed() ||
            !c->gameObject().ActiveInHierarchy())
            continue;
        if (!live()) break;
        Collider2D& otherCollider = *other;
        try {
            switch (e.kind) {
            case EventKind::TriggerEnter: c->OnTriggerEnter2D(otherCollider); break;
            case EventKind::TriggerStay: c->OnTriggerStay2D(otherCollider); break;
            case EventKind::TriggerExit: c->OnTriggerExit2D(otherCollider); break;
            case EventKind::CollisionEnter: c->OnCollisionEnter2D(collision); break;
            case EventKind::CollisionExit: c->OnCollisionExit2D(collision); break;
            }
        } catch (const std::exception& ex) {
            Log::Exception(ex, Hooks[static_cast<int>(e.kind)]);
        }
    }
    _receivers.resize(base);
}
