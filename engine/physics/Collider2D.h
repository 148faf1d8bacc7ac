#pragma once
// Base of the collision shapes. A collider's shapes belong to the nearest Rigidbody2D on its
// object or its parents; a collider without one is a static shape at its transform. Offsets and
// sizes are in the collider's local space: the transform's scale, turn and angle apply.
//
// A collider is in the current PhysicsWorld while it is enabled and its object active (and, when
// it belongs to a body, while that body is in the world). Leaving the world ends its contacts at
// once: both sides get their exit callbacks from inside the disabling call, each side on those of
// its components that are still enabled then (an object being deactivated or destroyed hears
// nothing more). Changing the offset, the size, the trigger flag or the transform relative to
// the body rebuilds the shapes; touching pairs survive a rebuild.
//
// Layers: a collider takes its object's layer unless given one of its own; the world's layer
// matrix decides which layers meet (all 32 of them).

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/ContactPairs.h"

class b2Body;
class b2Fixture;
class PhysicsWorld;
class Rigidbody2D;
class TemplateReader;

// One primitive of a collider, in the collider's local space.
struct ColliderShape {
    enum class Kind { Box, Circle, Loop };
    // What a shape takes part in. A solid outline built as one closed loop lets bodies slide along
    // it without catching where its pieces meet, but it is only a line: the filled pieces of the
    // same area stand in for it where the inside counts (triggers and queries).
    enum class Use {
        Everything,
        SolidContacts,       // contacts with solid shapes only (a loop)
        TriggersAndQueries,  // trigger contacts and the world's queries only
    };
    Kind kind = Kind::Box;
    Vector2 center;
    Vector2 halfSize;  // box
    float radius = 0;  // circle
    Use use = Use::Everything;
    // loop: the corners in order, solid on the left (counter-clockwise around a solid area,
    // clockwise around a hole); the last joins the first
    std::vector<Vector2> points;
};

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);
    // 0..31; the object's layer unless one was set here. SetLayer(-1) follows the object again;
    // other values outside 0..31 throw std::out_of_range.
    int Layer() const;
    void SetLayer(int layer);

    // The body the shapes belong to; nullptr for a static collider.
    Rigidbody2D* AttachedRigidbody() const;
    // World bounds of the shapes at the transform (a centre with zero size when there are none).
    ::Bounds Bounds() const;
    // Whether a world point lies inside one of the shapes; false while out of the world.
    bool OverlapPoint(Vector2 point) const;
    bool InWorld() const { return !_fixtures.empty(); }

    // Fields: "offset" [x, y], "isTrigger", "layer".
    const FieldTable& Fields() const override;
    void ReadFields(const nlohmann::json& fields, TemplateReader& reader) override;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shapes of this collider, in local space (offset included).
    virtual void CollectShapes(std::vector<ColliderShape>& out) const = 0;
    // The shapes changed: rebuild now when in the world.
    void ShapesChanged();
    // The shapes changed: rebuild once before the next step (for many changes in a row).
    void ShapesChangedBeforeStep() { _dirty = true; }

private:
    friend class ContactPairs;
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    // Where collider-local points land in the host body's frame: origin + x·axisX + y·axisY.
    struct HostFrame {
        Vector2 origin;
        Vector2 axisX;
        Vector2 axisY;
    };

    // Joins the world: onto the nearest body (waiting for it if it is not in the world yet) or
    // onto a static body of its own.
    void Attach();
    // Leaves the world: contacts end (exits delivered), shapes go.
    void Detach();
    void BuildFixtures();
    void DestroyFixtures();
    b2Body* HostBody() const;
    HostFrame ComputeHostFrame() const;
    // Before a step: follow the transform, rebuild what changed.
    void PreStep();

    Vector2 _offset{};
    bool _isTrigger = false;
    int _layer = -1;

    PhysicsWorld* _world = nullptr;
    Ref<Rigidbody2D> _attached;
    b2Body* _ownBody = nullptr;  // static host when no body is attached
    std::vector<b2Fixture*> _fixtures;
    HostFrame _builtFrame{};
    int _builtLayer = -1;
    bool _dirty = false;
    Vector2 _ownSyncedPosition{};
    float _ownSyncedAngle = 0;
    std::size_t _worldIndex = 0;
    std::vector<ContactPairs::Link> _pairLinks;  // the touching pairs that involve this collider
};
