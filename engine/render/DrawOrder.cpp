#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace {
enum Kind : std::uint64_t { TileKind = 0, SpriteKind = 1 };

// Layer, order and kind in one number that sorts as the three do one after the other.
std::uint64_t Band(int layer, int order, Kind kind) {
    const auto biasedOrder = static_cast<std::uint64_t>(static_cast<std::uint32_t>(order) ^ 0x80000000u);
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(layer)) << 33 | biasedOrder << 1 | kind;
}

// A position that is not a number would break the sort's ordering; it sorts as height 0.
float Depth(float footY) { return std::isnan(footY) ? 0.f : -footY; }

bool Before(const DrawOrder::Entry& a, const DrawOrder::Entry& b) {
    if (a.band != b.band) return a.band < b.band;
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    if (a.innerBand != b.innerBand) return a.innerBand < b.innerBand;
    if (a.innerDepth != b.innerDepth) return a.innerDepth < b.innerDepth;
    return a.innerSequence < b.innerSequence;
}

std::uint64_t nextSequence = 1;
}  // namespace

std::uint64_t DrawOrder::NextSequence() { return nextSequence++; }

void DrawOrder::AddTilemap(int layer, int order, std::uint64_t sequence, std::uint32_t item) {
    const std::uint64_t band = Band(layer, order, TileKind);
    _entries.push_back({band, sequence, band, sequence, 0.f, 0.f, item});
}

void DrawOrder::AddSprite(const SpriteRenderer& renderer, float footY, const Graphics& layers, std::uint32_t item) {
    const std::uint64_t band = Band(layers.SortingLayerIndex(renderer.SortingLayerName()), renderer.SortingOrder(), SpriteKind);
    const float depth = Depth(footY);
    Entry entry{band, renderer.Sequence(), band, renderer.Sequence(), depth, depth, item};
    if (const SortingGroup* group = SortingGroup::Of(renderer)) {
        entry.band = Band(layers.SortingLayerIndex(group->SortingLayerName()), group->SortingOrder(), SpriteKind);
        entry.depth = Depth(group->transform().Position().y);
        entry.sequence = group->Sequence();
    }
    _entries.push_back(entry);
}

// Every entry differs in its creation numbers, so the order is total and an unstable sort
// gives the same result as a stable one, without the stable sort's scratch buffer.
void DrawOrder::Sort() { std::sort(_entries.begin(), _entries.end(), Before); }
