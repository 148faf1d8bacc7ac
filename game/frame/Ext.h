#pragma once
// Small helpers shared across the game: random picks, distances and directions between scene
// nodes, circle-box tests, percentage rolls, vector conversions and a few text and scene chores.
// Positions are world positions; angles are degrees.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

class Transform;
class Item;
class Entity;
class StatusList;
class PersonData;
enum class PersonType;
namespace VexCore {
class Person;
}  // namespace VexCore
namespace Events {
struct MessageEvent;
}  // namespace Events

class Ext {
public:
    // An element at a uniformly drawn index (engine random). Throws std::out_of_range on an empty list.
    template <class List>
    static auto& RandomItem(List& list) {
        if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
        return list[static_cast<std::size_t>(Random::Range(0, static_cast<int>(list.size())))];
    }
    // As RandomItem, and takes the element out of the list (the others keep their order).
    template <class T>
    static T RemoveRandom(std::vector<T>& list) {
        if (list.empty()) throw std::out_of_range("Cannot remove a random item from an empty list");
        const auto index = static_cast<std::ptrdiff_t>(Random::Range(0, static_cast<int>(list.size())));
        T item = std::move(list[static_cast<std::size_t>(index)]);
        list.erase(list.begin() + index);
        return item;
    }

    // The normalised 3D difference of the positions, as its x and y.
    static Vector2 DirectionTo(const Transform& from, const Transform& to);
    static Vector3 DirectionTo(Vector3 from, Vector3 to);
    // Distance of the positions in the plane (z ignored).
    static float DistanceTo(const Transform& from, const Transform& to);
    static float DistanceTo(Vector2 from, Vector2 to);
    static float DistanceTo(Vector3 from, Vector3 to);
    // Whether the plane distance is at most closeDst.
    static bool IsClose(const Transform& from, const Transform& to, float closeDst);
    static bool IsClose(const Transform& from, Vector2 to, float closeDst);
    // Whether the circle overlaps the box's rectangle; merely touching its edge does not count.
    static bool IntersectCircleAndBounds(Vector2 circlePos, float circleRadius, const Bounds& bounds);

    // A percentage roll: true when `value` is at least a draw from 1 to 99, so 0 never passes
    // and 99 or more always does.
    static bool Roll(int value);

    static bool IsZero(Vector2 vec);
    // The angle of (x, y) in [0, 360).
    static float Angle(Vector2 v);
    static float Angle(Vector3 v);
    // (x, y) turned counter-clockwise about z; z is kept.
    static Vector3 Rotate(Vector3 v, float degrees);
    static Vector2 Vector2D(Vector3 v);
    static Vector3 Vector3D(Vector2 v);
    // Components truncated toward zero.
    static Vector3Int ToVector3Int(Vector3 v);
    static Vector3Int ToVector3Int(Vector2 v);

    // Whether `list` holds at least one of `types` / every one of them.
    template <class E>
    static bool ContainsOneOrMore(const std::vector<E>& list, std::type_identity_t<std::span<const E>> types) {
        for (const E& type : types)
            if (std::find(list.begin(), list.end(), type) != list.end()) return true;
        return false;
    }
    template <class E>
    static bool ContainsOneOrMore(const std::vector<E>& list, std::type_identity_t<std::initializer_list<E>> types) {
        return ContainsOneOrMore(list, std::span<const E>(types.begin(), types.size()));
    }
    template <class E>
    static bool ContainsAll(const std::vector<E>& list, std::type_identity_t<std::span<const E>> types) {
        for (const E& type : types)
            if (std::find(list.begin(), list.end(), type) == list.end()) return false;
        return true;
    }
    template <class E>
    static bool ContainsAll(const std::vector<E>& list, std::type_identity_t<std::initializer_list<E>> types) {
        return ContainsAll(list, std::span<const E>(types.begin(), types.size()));
    }

    // `s` with its first character upper-cased (ASCII). Throws std::invalid_argument when empty.
    static std::string FirstLetterToUpperCase(std::string_view s);
    // Local scale (scale, scale, 0).
    static void SetScale(Transform& transform, float scale);
    // Destroys every child object of `transform` (at the end of the frame).
    static void Clear(Transform& transform);
    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static std::int64_t TotalSeconds(std::chrono::system_clock::time_point dateTime);

    // Items (defined in game/items/ItemExt.cpp).
    // Whether equipping `newItem` takes `current` off: a weapon displaces anything that shares a
    // kind with it, anything else only what has all of its kinds.
    static bool NeedUnequip(const Item& current, const Item& newItem);
    // The HUD message announcing the item: its icon and stack size.
    static Events::MessageEvent ToMessageEvent(const Item& item);

    // Entities and persons (defined in game/entities/EntityExt.cpp).
    // The normalised difference between the centres of the entities' bounds.
    static Vector3 DirectionTo(const Entity& from, const Entity& to);
    // The distance between the centres of the entities' bounds (z included).
    static float DistanceTo(const Entity& from, const Entity& to);
    // Whether `other`'s bounds come within `you`'s attack range of the centre of `you`'s bounds.
    static bool IntersectAtkDst(const VexCore::Person& you, const VexCore::Person& other);
    static bool AnotherTeam(const StatusList& statusList, const VexCore::Person& foe);
    // Whether the actor kind is a hero; false for a person without a definition.
    static bool IsHero(const VexCore::Person& person);
    static bool IsHero(const PersonData& data);
    // The name reports use for an actor kind: the first of miniboss, epicboss, tree, stone,
    // animal, fishing that it is, else "monster".
    static std::string GetMainType(const std::vector<PersonType>& types);
    // The stat names of the person's attack conditions, one per line.
    static std::string PrintConditions(const VexCore::Person& person);
    // The union of the drawn bounds of the enabled sprite renderers under `view` (itself
    // included); empty bounds at the origin when there is none.
    static Bounds GetBounds(const Transform& view);
};
