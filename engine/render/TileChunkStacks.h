#pragma once
// The chunks of tile maps drawn one right after another (water, ground, shores, walls, ...),
// composited into one picture per chunk cell, so that the screen behind the actors is filled
// once instead of once per map. A stack is composited again only when one of its layers' pictures
// or colours changed; stacks not asked for during a few seconds' worth of frames are dropped.
//
// A picture without a transparent pixel is reported as opaque: it may be drawn without blending,
// which a software renderer fills much faster and which gives the same pixels.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

class TileChunkStacks {
public:
    // One map's chunk at the cell, bottom layer first; all of one stack have the same size.
    struct Layer {
        const Texture* texture;
        Color color;  // the map's colour, multiplying its picture
    };
    struct Picture {
        const Texture* texture;  // a layer's own picture when the stack has only that layer
        Color color;
        bool opaque;
    };

    // The picture of the layers at one chunk cell of the run of maps named `run` (a number unique
    // to the run, such as its bottom map's creation number). Throws std::invalid_argument without
    // a layer or when the layers' sizes differ.
    Picture Stack(std::uint64_t run, Vector2Int cell, std::span<const Layer> layers);
    // Counts a drawn frame; drops the stacks that have not been used for a while.
    void EndFrame();

    std::size_t Count() const { return _stacks.size(); }
    // Stacks composited since this was made (rebuilds show here).
    std::uint64_t Composited() const { return _composited; }

private:
    struct Source {
        std::uint64_t textureId;
        std::uint64_t version;
        Color color;
        bool operator==(const Source&) const = default;
    };
    struct Entry {
        std::vector<Source> sources;
        std::shared_ptr<Texture> picture;  // null for a single layer, which draws its own picture
        bool opaque = false;
        std::uint64_t lastUsedFrame = 0;
    };
    struct Key {
        std::uint64_t run;
        Vector2Int cell;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const auto cell = static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.cell.x)) << 32 |
                              static_cast<std::uint32_t>(k.cell.y);
            return std::hash<std::uint64_t>{}(k.run * 0x9E3779B97F4A7C15ull ^ cell);
        }
    };
    void Composite(std::span<const Layer> layers, Entry& entry);

    std::unordered_map<Key, Entry, KeyHash> _stacks;
    std::vector<Source> _scratch;
    std::uint64_t _frame = 0;
    std::uint64_t _composited = 0;
};
