#pragma once
// The order in which one frame's world pieces are drawn: sorting layer, then sorting order, then
// tile maps before sprites, then depth (a higher foot on the screen is farther away and drawn
// first), then creation order. A sprite under a SortingGroup sorts with its group's layer, order,
// foot and creation; among the group's own sprites the same rules apply to the sprites' own
// values, so an actor's weapon stays with its actor in front of or behind a tree.
//
// Orders sort as 16-bit numbers (beyond them as the nearest end) and layers as 7-bit indices, so
// that the whole key fits one number. Graphics fills it each frame with the pieces that passed culling; the buffer is reused, so a
// frame allocates nothing once it has seen its largest count.

#include <cstdint>
#include <vector>

class Graphics;
class SpriteRenderer;

class DrawOrder {
public:
    // One drawn piece; `item` is the caller's index of it.
    struct Entry {
        std::uint64_t key;  // layer, order, kind and depth packed so that one comparison sorts them
        std::uint64_t sequence;
        std::uint64_t innerKey;  // inside a group: the sprite's own values; else the same as above
        std::uint64_t innerSequence;
        std::uint32_t item;
    };

    // Creation numbers shared by sprites and sorting groups, so that ties between the two keep
    // the order in which they were made.
    static std::uint64_t NextSequence();

    void Clear() { _entries.clear(); }
    void AddTilemap(int layer, int order, std::uint64_t sequence, std::uint32_t item);
    // `footY` is the sprite's pivot in the world (its object's position); the renderer's group,
    // if any, is looked up here.
    void AddSprite(const SpriteRenderer& renderer, float footY, const Graphics& layers, std::uint32_t item);
    void Sort();
    // In drawing order after Sort.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};
