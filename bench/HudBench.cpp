// One headless frame of the game with the HUD at work: the message carousel full (a new item
// announced whenever its queue runs dry), 20 hurt monsters each with its health bar kept up by a
// damage step every frame, and the hero's health display; the canvas lays itself out and draws
// through the null back end (traversal, text rasterisation when a label changes, no pixels).
// The reference is the same frame with the HUD switched off and no bars, measured beside the
// timed loop; `hud_ratio` is the HUD frame over the reference.

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <vector>

#include "app/AppOptions.h"
#include "app/GameSession.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/entities/Person.h"
#include "game/entities/PersonData.h"
#include "game/frame/EventManager.h"
#include "game/items/ItemData.h"
#include "game/ui/hud/HPSliderProcessor.h"
#include "game/ui/hud/HUD.h"
#include "game/ui/hud/MessageCarousel.h"
#include "game/ui/hud/MessageUI.h"
#include "game/ui/hud/StatSlider.h"
#include "game/world/FabricDataTool.h"
#include "game/world/GoFabric.h"

namespace {

constexpr int Bars = 20;

AppOptions Headless() {
    AppOptions options;
    options.headless = true;
    options.level = "none";
    options.dataDir = (std::filesystem::temp_directory_path() / "herobase-bench").string();
    return options;
}

const PersonData* Definition(const char* name) {
    for (const auto& person : FabricDataTool::Instance()->persons)
        if (person->name == name) return person.get();
    return nullptr;
}

// The game scene without a level: a hero, 20 monsters around it and the HUD.
class HudScene {
public:
    HudScene() : session(Headless()) {
        GoFabric& fabric = *GoFabric::Instance();
        fabric.createPerson<VexCore::Person>(Definition("HeroData"), nullptr)->transform().SetPosition({0, -7, 0});
        for (int i = 0; i < Bars; ++i) {
            auto* monster = fabric.createPerson<VexCore::Person>(Definition("SlimeData"), nullptr);
            monster->transform().SetPosition({-6.f + static_cast<float>(i % 5) * 3.f, -4.f + static_cast<float>(i / 5) * 2.5f, 0});
            // On the hero's side: nobody fights, so every bar stays for the whole run.
            monster->SetTeam(1);
            monsters.emplace_back(monster);
        }
        gem = fabric.GetItemDataByName("GemstoneData");
        session.StepFrames(2);
        canvas = &HUD::InScene()->transform().Parent()->gameObject();
    }

    void HudFrame() {
        for (const Ref<VexCore::Person>& monster : monsters)
            if (VexCore::Person* person = monster.Get()) HPSliderProcessor::Instance()->UpdateHPSlider(*person);
        if (MessageCarousel::Instance()->queue.empty()) EventManager::TriggerEvent(Events::MessageEvent{gem->icon, 3});
        session.StepFrames(1);
    }
    void PlainFrame() { session.StepFrames(1); }

    void ShowHud(bool show) {
        canvas->SetActive(show);
        if (show) return;
        // Frames without damage steps: every bar runs out.
        for (int i = 0; i < 70; ++i) PlainFrame();
    }
    int BarsShowing() const {
        int showing = 0;
        for (const Ref<VexCore::Person>& monster : monsters)
            if (monster && monster->HpSlider) ++showing;
        return showing;
    }
    int SlotsShowing() const {
        int showing = 0;
        for (const auto& slot : MessageCarousel::Instance()->Messages())
            if (!slot->IsEmpty()) ++showing;
        return showing;
    }

    GameSession session;
    std::vector<Ref<VexCore::Person>> monsters;
    const ItemData* gem = nullptr;
    GameObject* canvas = nullptr;
};

template <class F>
double SecondsPerFrame(F&& frame, int frames) {
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) frame();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count() / frames;
}

void BM_HudFrame(benchmark::State& state) {
    HudScene scene;
    // Full: ten messages in and every bar up.
    for (int i = 0; i < 120; ++i) scene.HudFrame();
    if (scene.SlotsShowing() != MessageCarousel::SlotCount || scene.BarsShowing() != Bars) {
        state.SkipWithError("the carousel is not full or a bar is missing");
        return;
    }
    const double hud = SecondsPerFrame([&] { scene.HudFrame(); }, 300);
    for (auto _ : state) scene.HudFrame();
    state.counters["slots"] = scene.SlotsShowing();
    state.counters["bars"] = scene.BarsShowing();
    scene.ShowHud(false);
    const double plain = SecondsPerFrame([&] { scene.PlainFrame(); }, 300);
    state.counters["hud_ratio"] = hud / plain;
}
BENCHMARK(BM_HudFrame)->Unit(benchmark::kMicrosecond);

void BM_FrameWithoutHud(benchmark::State& state) {
    HudScene scene;
    scene.ShowHud(false);
    for (auto _ : state) scene.PlainFrame();
}
BENCHMARK(BM_FrameWithoutHud)->Unit(benchmark::kMicrosecond);

}  // namespace
