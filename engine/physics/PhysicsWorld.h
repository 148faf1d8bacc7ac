#pragma once
// The 2D physics world: a Box2D world without gravity that holds the bodies and colliders of the
// scene. Step runs in the fixed step of the frame:
//   1. bodies and static colliders whose transforms game code moved are teleported there; shapes
//      whose size, offset, layer or place on their body changed are rebuilt; pending
//      MovePosition calls start;
//   2. one Box2D step; bodies that moved farther than their shapes are deep are swept back to
//      where they first met a static or kinematic shape (StopTunnelling);
//   3. dynamic and kinematic bodies write their position and angle back to their transforms;
//   4. the touching pairs are compared with those of the last step and the callbacks go out, in
//      this order: trigger enter, trigger stay (every step, for pairs that did not enter in this
//      one), trigger exit, collision enter, collision exit.
// A callback reaches every enabled component on the collider's object and, when it is another
// object, on the object of the collider's body, for both colliders of the pair. A component,
// object or pair ended by an earlier callback of the same delivery gets nothing more. Destroying
// or disabling colliders and bodies is safe from any callback (Box2D is never locked then).
// A pair touches only when at least one of its bodies is dynamic: give moving triggers
// (bullets, loot) a dynamic body.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SwapRegistry.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactPairs.h"

class b2Contact;
class b2World;
class Collider2D;
class Component;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld {
public:
    static constexpr std::uint32_t AllLayers = 0xFFFFFFFFu;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The world that components entering the scene join; nullptr when there is none.
    static PhysicsWorld* Current() { return _current; }
    void MakeCurrent() { _current = this; }
    // Registers Rigidbody2D, BoxCollider2D, CircleCollider2D and TilemapCollider2D with the
    // component registry under their type names. The constructor calls it; calling again is harmless.
    static void RegisterComponents();

    // One step of `dt` seconds (the fixed step, 0.02 s). Throws std::logic_error when called from
    // one of its own callbacks.
    void Step(float dt);

    // Whether colliders on layers a and b meet (both ways; all pairs meet by default). Layers are
    // 0..31; others throw std::out_of_range.
    void SetLayerCollision(int a, int b, bool collide);
    bool GetLayerCollision(int a, int b) const;
    std::uint32_t LayerCollisionMask(int layer) const;

    // Queries over the shapes in the world, triggers included; `layerMask` has bit n for layer n.
    Collider2D* OverlapPoint(Vector2 point, std::uint32_t layerMask = AllLayers) const;
    std::vector<Collider2D*> OverlapCircle(Vector2 center, float radius, std::uint32_t layerMask = AllLayers) const;
    // The nearest shape along the ray within `distance`; empty when none.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, std::uint32_t layerMask = AllLayers) const;

    void SetIterations(int velocityIterations, int positionIterations);
    std::size_t BodyCount() const { return _bodies.Size(); }
    std::size_t ColliderCount() const { return _colliders.Size(); }
    // Pairs touching after the last step.
    std::size_t TouchingPairCount() const { return _pairs.Size(); }

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    class ContactListener;
    class LayerFilter;

    enum class EventKind : std::uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider2D> a, b;  // as in the pair: the lower id first
        Vector2 relativeVelocity;  // of b relative to a
        Vector2 normal;            // from a toward b
        std::array<Vector2, 2> points{};
        int pointCount = 0;
    };

    b2World& Native() { return *_world; }
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    void AddCollider(Collider2D& collider);
    void RemoveCollider(Collider2D& collider);
    // Ends every pair of the collider; with `deliver`, both sides hear their exits at once.
    void DropPairs(Collider2D& collider, bool deliver);
    static constexpr std::size_t PrefetchDistance = 4;
    template <class List>
    static void PrefetchAhead(const List& list, std::size_t index);
    // Whether the coming step needs Box2D's own continuous collision to keep bodies out of walls.
    bool NeedsNativeSweep(float dt) const;
    // After a step without it: a body that moved far goes back to where it first met a wall.
    void StopTunnelling(Rigidbody2D& body);
    void GatherPairs();
    void DeliverQueued();
    void Deliver(const Event& e);
    void DeliverSide(const Event& e, bool sideA);

    std::unique_ptr<b2World> _world;
    std::unique_ptr<ContactListener> _listener;
    std::unique_ptr<LayerFilter> _filter;
    std::uint32_t _masks[32];
    int _velocityIterations = 8;
    int _positionIterations = 3;
    // Bodies and colliders keep their own place in these lists.
    struct BodyPlace {
        void operator()(Rigidbody2D* body, std::size_t index) const;
    };
    struct ColliderPlace {
        void operator()(Collider2D* collider, std::size_t index) const;
    };
    SwapRegistry<Rigidbody2D*, BodyPlace> _bodies;
    SwapRegistry<Collider2D*, ColliderPlace> _colliders;
    ContactPairs _pairs;
    std::uint32_t _stamp = 0;
    std::uint64_t _pairsEnded = 0;  // pairs ended outside the step's own comparison
    std::vector<Event> _queues[5];
    std::vector<Ref<Component>> _receivers;  // used as a stack: deliveries may nest
    int _delivering = 0;
    static inline PhysicsWorld* _current = nullptr;
};
