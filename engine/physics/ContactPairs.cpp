/*
 * Keeps the pair table and the colliders' own lists pointing at each other: a pair stores its two
 * slots, and the link in each slot stores the pair's index. Add writes both directions; Unlink and
 * RemoveAt mend them when a swap moves an entry. A removal can therefore change another pair's
 * index.
 */
#include "engine/physics/ContactPairs.h"

#include "engine/physics/Collider2D.h"

namespace {
bool IdBefore(const Collider2D& x, const Collider2D& y) {
    const ObjectId ix = x.Id(), iy = y.Id();
    return ix.index < iy.index || (ix.index == iy.index && ix.generation < iy.generation);
}
}  // namespace

std::vector<ContactPairs::Link>& ContactPairs::LinksOf(Collider2D& c) { return c._pairLinks; }
const std::vector<ContactPairs::Link>& ContactPairs::LinksOf(const Collider2D& c) { return c._pairLinks; }

std::size_t ContactPairs::Find(const Collider2D& x, const Collider2D& y) const {
    // The shorter list: a monster's few pairs, not those of the wall it leans on.
    const std::vector<Link>& xs = LinksOf(x);
    const std::vector<Link>& ys = LinksOf(y);
    const bool fromX = xs.size() <= ys.size();
    const std::vector<Link>& links = fromX ? xs : ys;
    const Collider2D* other = fromX ? &y : &x;
    for (const Link& link : links)
        if (link.other == other) return link.pair;
    return None;
}

std::size_t ContactPairs::Add(Collider2D& x, Collider2D& y, bool trigger, std::uint32_t stamp) {
    // Ordering by id gives the same a and b whichever way round the colliders come.
    Collider2D& a = IdBefore(x, y) ? x : y;
    Collider2D& b = &a == &x ? y : x;
    const auto index = static_cast<std::uint32_t>(_pairs.size());
    std::vector<Link>& linksA = LinksOf(a);
    std::vector<Link>& linksB = LinksOf(b);
    // Read before the pushes below, the list sizes are the slots the new links will take.
    _pairs.push_back({&a, &b, static_cast<std::uint32_t>(linksA.size()), static_cast<std::uint32_t>(linksB.size()), stamp, trigger});
    linksA.push_back({&b, index});
    linksB.push_back({&a, index});
    return index;
}

void ContactPairs::Unlink(Collider2D& c, std::uint32_t slot) {
    std::vector<Link>& links = LinksOf(c);
    // Removing slot 0 of three links moves the third to 0, so its pair must record slot 0 for c.
    if (slot + 1 != links.size()) {
        links[slot] = links.back();
        Pair& moved = _pairs[links[slot].pair];
        (moved.a == &c ? moved.slotA : moved.slotB) = slot;
    }
    links.pop_back();
}

void ContactPairs::RemoveAt(std::size_t index) {
    const Pair gone = _pairs[index];
    Unlink(*gone.a, gone.slotA);
    Unlink(*gone.b, gone.slotB);
    // Must follow both unlinks, which may change the last pair's slots. Removing index 1 of 4
    // moves pair 3 to 1, and both its links then say 1.
    if (index + 1 != _pairs.size()) {
        Pair& moved = _pairs[index] = _pairs.back();
        LinksOf(*moved.a)[moved.slotA].pair = static_cast<std::uint32_t>(index);
        LinksOf(*moved.b)[moved.slotB].pair = static_cast<std::uint32_t>(index);
    }
    _pairs.pop_back();
}

std::size_t ContactPairs::AnyOf(const Collider2D& c) {
    const std::vector<Link>& links = LinksOf(c);
    // Taking the last link lets a caller drain the list without moving links in it.
    return links.empty() ? None : links.back().pair;
}

std::size_t ContactPairs::CountOf(const Collider2D& c) { return LinksOf(c).size(); }

void ContactPairs::Clear() {
    for (const Pair& p : _pairs) {
        LinksOf(*p.a).clear();
        LinksOf(*p.b).clear();
    }
    _pairs.clear();
}
