/*
 * Keeps one cached picture for each pair of run and cell. Stack lists the id, version and colour
 * of the layers' textures and compares the list with the one from the entry's last rebuild; a
 * difference leads to Composite or, for a single layer, to a new opacity check. EndFrame moves on
 * the frame number that Stack stamps on entries, so idle entries are dropped only if it is called.
 */
#include "engine/render/TileChunkStacks.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/PixelBlend.h"

namespace {
// Stacks not used for this many drawn frames are dropped (about two seconds at 60 fps), checked
// every CheckEvery frames.
constexpr std::uint64_t IdleFrames = 120;
constexpr std::uint64_t CheckEvery = 60;

bool AllOpaque(const std::vector<std::uint32_t>& pixels) {
    return std::all_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return (p >> 24) == 0xFF; });
}
}  // namespace

TileChunkStacks::Picture TileChunkStacks::Stack(std::uint64_t run, Vector2Int cell, std::span<const Layer> layers) {
    if (layers.empty()) throw std::invalid_argument("a tile stack needs a layer");
    // The sizes are checked before the entry is looked up, so a throw leaves the cache as it was.
    _scratch.clear();
    for (const Layer& layer : layers) {
        if (layer.texture->Width() != layers[0].texture->Width() || layer.texture->Height() != layers[0].texture->Height())
            throw std::invalid_argument("the layers of a tile stack must be of one size");
        _scratch.push_back({layer.texture->Id(), layer.texture->Version(), layer.color});
    }
    Entry& entry = _stacks[{run, cell}];
    entry.lastUsedFrame = _frame;
    // A new entry has no sources and the scratch list has at least one, so the first call always
    // builds.
    if (entry.sources != _scratch) {
        entry.sources = _scratch;
        if (layers.size() == 1) {
            entry.picture.reset();
            entry.opaque = layers[0].color.a >= 1 && AllOpaque(layers[0].texture->Pixels());
        } else {
            Composite(layers, entry);
        }
    }
    if (!entry.picture) return {layers[0].texture, layers[0].color, entry.opaque};
    // The layers' colours are already in the pixels; white keeps them from being applied twice.
    return {entry.picture.get(), Color::White(), entry.opaque};
}

void TileChunkStacks::Composite(std::span<const Layer> layers, Entry& entry) {
    ++_composited;
    const Texture& bottom = *layers[0].texture;
    std::vector<std::uint32_t> pixels(bottom.Pixels().size());
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = PixelBlend::Tint(bottom.Pixels()[i], layers[0].color);
    for (const Layer& layer : layers.subspan(1)) {
        const std::vector<std::uint32_t>& above = layer.texture->Pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = PixelBlend::Over(PixelBlend::Tint(above[i], layer.color), pixels[i]);
    }
    entry.opaque = AllOpaque(pixels);
    if (entry.picture)
        entry.picture->SetPixels(bottom.Width(), bottom.Height(), std::move(pixels));
    else
        entry.picture = std::make_shared<Texture>("tile stack", bottom.Width(), bottom.Height(), std::move(pixels));
}

void TileChunkStacks::EndFrame() {
    ++_frame;
    if (_frame % CheckEvery != 0) return;
    // An entry last used in frame 0 outlives the check at 120, since 120 is not above IdleFrames,
    // and goes at 180.
    std::erase_if(_stacks, [&](const auto& item) { return _frame - item.second.lastUsedFrame > IdleFrames; });
}
