// Monsters search a path each time they start a walk. The fast searcher must give exactly the
// paths of the plain one and be at least ten times faster on a large walled field: 128 x 128
// cells with about a quarter of them walls, the same start and end pairs for both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "game/navigation/Pathfinding.h"
#include "game/navigation/ReferencePathfinding.h"

namespace {

constexpr int Side = 128;
constexpr float Walls = 0.25f;
constexpr int Pairs = 32;

struct Field {
    Field() : fast(Side, Side, 1, {}), reference(fast.GetGrid()) {
        RandomSource random(2024);
        for (PathNode& node : fast.GetGrid().Cells()) node.isWalkable = random.Value() >= Walls;
        // Walkable starts and ends, far enough apart to make the search work.
        while (static_cast<int>(pairs.size()) < Pairs) {
            const int sx = random.Range(0, Side);
            const int sy = random.Range(0, Side);
            const int ex = random.Range(0, Side);
            const int ey = random.Range(0, Side);
            if (!fast.GetNode(sx, sy)->isWalkable || !fast.GetNode(ex, ey)->isWalkable) continue;
            if (Pathfinding::DistanceCost(sx, sy, ex, ey) < 400) continue;
            pairs.push_back({sx, sy, ex, ey});
        }
    }

    struct Pair {
        int sx, sy, ex, ey;
    };

    std::size_t RunFast() {
        std::size_t cells = 0;
        for (const Pair& p : pairs)
            if (const auto* path = fast.FindPath(p.sx, p.sy, p.ex, p.ey)) cells += path->size();
        return cells;
    }
    std::size_t RunReference() {
        std::size_t cells = 0;
        for (const Pair& p : pairs)
            if (auto path = reference.FindPath(p.sx, p.sy, p.ex, p.ey)) cells += path->size();
        return cells;
    }
    // Whether both give the same cells for every pair.
    bool Agree() {
        for (const Pair& p : pairs) {
            const auto* a = fast.FindPath(p.sx, p.sy, p.ex, p.ey);
            const std::optional<std::vector<PathNode*>> b = reference.FindPath(p.sx, p.sy, p.ex, p.ey);
            if ((a != nullptr) != b.has_value()) return false;
            if (a && *a != *b) return false;
        }
        return true;
    }

    Pathfinding fast;
    ReferencePathfinding reference;
    std::vector<Pair> pairs;
};

Field& TheField() {
    static Field field;
    return field;
}

template <class F>
double SecondsPerPass(F&& pass, int passes) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < passes; ++i) benchmark::DoNotOptimize(pass());
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / passes;
}

void BM_PathfindingFast(benchmark::State& state) {
    Field& field = TheField();
    if (!field.Agree()) {
        state.SkipWithError("the fast search gives other paths than the plain one");
        return;
    }
    // The ratio is measured once, beside the timed loop, on the same pairs.
    const double reference = SecondsPerPass([&] { return field.RunReference(); }, 3);
    const double fast = SecondsPerPass([&] { return field.RunFast(); }, 30);
    for (auto _ : state) benchmark::DoNotOptimize(field.RunFast());
    state.SetItemsProcessed(state.iterations() * Pairs);
    state.counters["speedup"] = reference / fast;
}
BENCHMARK(BM_PathfindingFast)->Unit(benchmark::kMillisecond);

void BM_PathfindingReference(benchmark::State& state) {
    Field& field = TheField();
    for (auto _ : state) benchmark::DoNotOptimize(field.RunReference());
    state.SetItemsProcessed(state.iterations() * Pairs);
}
BENCHMARK(BM_PathfindingReference)->Unit(benchmark::kMillisecond);

}  // namespace
