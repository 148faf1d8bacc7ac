#pragma once
// The touching pairs of colliders in one flat table. Each collider also keeps the list of its own
// pairs, with back-indices both ways, so that finding, adding or ending one of a collider's pairs
// costs in proportion to that collider's own pairs, however many others the world holds: a crowd
// switched off at once, or a closing scene, ends its pairs in linear time.
//
// A pair names its colliders by plain pointers: the physics world ends every pair of a collider
// before the collider leaves it, so a pair in the table always has both colliders alive.

#include <cstddef>
#include <cstdint>
#include <vector>

class Collider2D;

class ContactPairs {
public:
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    struct Pair {
        Collider2D* a;  // the collider with the lower id first
        Collider2D* b;
        std::uint32_t slotA;  // the pair's place in a's list and in b's
        std::uint32_t slotB;
        std::uint32_t stamp;  // the step that last saw it touching
        bool trigger;
    };
    // An entry of a collider's own list.
    struct Link {
        Collider2D* other;
        std::uint32_t pair;  // index in the table
    };

    // The pair of the two colliders (in either order), or None.
    std::size_t Find(const Collider2D& x, const Collider2D& y) const;
    // Adds the pair of two colliders that have none yet and returns its index.
    std::size_t Add(Collider2D& x, Collider2D& y, bool trigger, std::uint32_t stamp);
    // Ends the pair at `index`: the last pair takes its place.
    void RemoveAt(std::size_t index);
    // The index of one of the collider's pairs, or None when it has none.
    static std::size_t AnyOf(const Collider2D& c);
    static std::size_t CountOf(const Collider2D& c);
    // Forgets every pair (the colliders' lists too).
    void Clear();

    std::size_t Size() const { return _pairs.size(); }
    Pair& operator[](std::size_t index) { return _pairs[index]; }
    const Pair& operator[](std::size_t index) const { return _pairs[index]; }

private:
    static std::vector<Link>& LinksOf(Collider2D& c);
    static const std::vector<Link>& LinksOf(const Collider2D& c);
    // Takes the link at `slot` out of c's list, moving its last link into the hole.
    void Unlink(Collider2D& c, std::uint32_t slot);

    std::vector<Pair> _pairs;
};
