#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace {
enum Kind : std::uint64_t { TileKind = 0, SpriteKind = 1 };

// Bits 57..63 the layer, 41..56 the order, 40 the kind, 0..31 the depth (minus the foot's
// height, so that higher feet come first), as an unsigned number that sorts as the float does.
std::uint64_t Key(int layer, int order, Kind kind, float footY) {
    const auto layerBits = static_cast<std::uint64_t>(std::clamp(layer, 0, 127));
    const auto orderBits = static_cast<std::uint64_t>(std::clamp(order, -32768, 32767) + 32768);
    // A position that is not a number would break the sort's ordering; it sorts as height 0.
    const float depth = std::isnan(footY) ? 0.f : -footY + 0.f;  // + 0 makes -0 into 0
    std::uint32_t bits = std::bit_cast<std::uint32_t>(depth);
    bits = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
    return layerBits << 57 | orderBits << 41 | static_cast<std::uint64_t>(kind) << 40 | bits;
}

bool Before(const DrawOrder::Entry& a, const DrawOrder::Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.sequence != b.sequence) return a.sequence < b.sequence;
    if (a.innerKey != b.innerKey) return a.innerKey < b.innerKey;
    return a.innerSequence < b.innerSequence;
}

std::uint64_t nextSequence = 1;
}  // namespace

std::uint64_t DrawOrder::NextSequence() { return nextSequence++; }

void DrawOrder::AddTilemap(int layer, int order, std::uint64_t sequence, std::uint32_t item) {
    const std::uint64_t key = Key(layer, order, TileKind, 0);
    _entries.push_back({key, sequence, key, sequence, item});
}

void DrawOrder::AddSprite(const SpriteRenderer& renderer, float footY, const Graphics& layers, std::uint32_t item) {
    const std::uint64_t key = Key(layers.SortingLayerIndex(renderer.SortingLayerName()), renderer.SortingOrder(), SpriteKind, footY);
    Entry entry{key, renderer.Sequence(), key, renderer.Sequence(), item};
    if (const SortingGroup* group = SortingGroup::Of(renderer)) {
        entry.key = Key(layers.SortingLayerIndex(group->SortingLayerName()), group->SortingOrder(), SpriteKind,
                        group->transform().Position().y);
        entry.sequence = group->Sequence();
    }
    _entries.push_back(entry);
}

// Every entry differs in its creation numbers, so the order is total and an unstable sort
// gives the same result as a stable one, without the stable sort's scratch buffer.
void DrawOrder::Sort() { std::sort(_entries.begin(), _entries.end(), Before); }
