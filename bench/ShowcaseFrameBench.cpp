// One whole headless frame of the showcase: every engine system at work (animators, tweens,
// physics with a trigger, the user interface's layout and pointer pass, culling and sorting of
// the world for a back end that draws nothing), against the frame of the empty game scene.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/AppOptions.h"
#include "app/GameSession.h"

namespace {
AppOptions Headless(const char* scene) {
    AppOptions options;
    options.headless = true;
    options.scene = scene;
    options.dataDir = (std::filesystem::temp_directory_path() / "herobase-bench").string();
    return options;
}

void StepScene(benchmark::State& state, const char* scene) {
    GameSession session(Headless(scene));
    session.StepFrames(30);  // past the start: everything built, laid out and playing
    for (auto _ : state) session.StepFrames(1);
}

void BM_ShowcaseFrameHeadless(benchmark::State& state) { StepScene(state, "showcase"); }
BENCHMARK(BM_ShowcaseFrameHeadless)->Unit(benchmark::kMicrosecond);

void BM_EmptyGameSceneFrameHeadless(benchmark::State& state) { StepScene(state, "game"); }
BENCHMARK(BM_EmptyGameSceneFrameHeadless)->Unit(benchmark::kMicrosecond);
}  // namespace
