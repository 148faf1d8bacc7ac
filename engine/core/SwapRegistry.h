#pragma once
// A registry of entries that each know their place in it (a back-index), for the lists the engine
// and the game walk every frame: renderers, bodies and colliders, the scene's objects, the actors
// of a cell. The entries lie in one vector, so walking them is a walk over contiguous memory, and
// nothing allocates once the vector has grown to its largest size.
//
// Adding appends. RemoveAt moves the last entry into the hole, so removing costs the same at any
// size, and the order of the entries is not kept. A registry whose order matters (the scene's
// creation order) uses Vacate instead, which leaves an empty entry in the slot, and closes the
// holes with Compact at one point of the frame, keeping the order.
//
// `SetIndex` is called as setIndex(entry, index) whenever an entry takes a place: when it is
// added, when a removal moves it into a hole, and when Compact moves it down.

#include <cstddef>
#include <utility>
#include <vector>

template <class Entry, class SetIndex>
class SwapRegistry {
public:
    explicit SwapRegistry(SetIndex setIndex = {}) : _setIndex(std::move(setIndex)) {}

    // Appends the entry and records its place, which it also returns.
    std::size_t Add(Entry entry) {
        const std::size_t index = _entries.size();
        _entries.push_back(std::move(entry));
        _setIndex(_entries.back(), index);
        return index;
    }

    // Takes out the entry at `index`: the last entry moves into its place.
    void RemoveAt(std::size_t index) {
        if (index + 1 != _entries.size()) {
            _entries[index] = std::move(_entries.back());
            _setIndex(_entries[index], index);
        }
        _entries.pop_back();
    }

    // Empties the entry at `index` in place (it reads as a default Entry, which must test false)
    // until the next Compact; the other entries keep their places.
    void Vacate(std::size_t index) {
        _entries[index] = Entry{};
        _vacated = true;
    }

    // Drops the emptied entries, keeping the order of the others, and records their new places.
    void Compact() {
        if (!_vacated) return;
        _vacated = false;
        std::size_t kept = 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            if (!_entries[i]) continue;
            if (kept != i) {
                _entries[kept] = std::move(_entries[i]);
                _setIndex(_entries[kept], kept);
            }
            ++kept;
        }
        _entries.resize(kept);
    }

    void Clear() {
        _entries.clear();
        _vacated = false;
    }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    Entry& operator[](std::size_t index) { return _entries[index]; }
    const Entry& operator[](std::size_t index) const { return _entries[index]; }
    const std::vector<Entry>& Entries() const { return _entries; }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    [[no_unique_address]] SetIndex _setIndex;
    bool _vacated = false;
};

// The SetIndex of entries that point to objects holding their own place in a field:
// SwapRegistry<SpriteRenderer*, IndexField<&SpriteRenderer::_graphicsIndex>>.
template <auto Field>
struct IndexField {
    template <class Pointer>
    void operator()(const Pointer& entry, std::size_t index) const {
        (*entry).*Field = index;
    }
};
