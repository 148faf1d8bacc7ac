// A busy screen: 2,000 animated sprites (each swapping among four frames every few frames and
// moving a little) over a screen-filling tile map of two layers, seen by a 1280x720 camera. The
// window run draws with SDL's accelerated renderer when there is a display (run under
// `xvfb-run -a` for one), else with the off-screen software renderer, and says which in its
// label. The layered screen adds four tile maps over the ground, each on its own object, as a
// level's water, shores and walls lie one over another. The references draw the same scene
// through the null back end: once for the animation alone (a headless frame) and once for culling
// and sorting without pixels.

#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapRenderer.h"

namespace {

constexpr int Sprites = 2000;
constexpr Vector2Int Screen{1280, 720};

std::uint32_t Rgba(int r, int g, int b, int a = 255) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16 |
           static_cast<std::uint32_t>(a) << 24;
}

// A 64x16 sheet of four 16x16 frames: a disc whose colour shifts from frame to frame.
std::vector<std::shared_ptr<const Sprite>> MakeFrames() {
    std::vector<std::uint32_t> pixels(64 * 16, 0);
    for (int f = 0; f < 4; ++f)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float dx = static_cast<float>(x) - 7.5f, dy = static_cast<float>(y) - 7.5f;
                if (dx * dx + dy * dy < 56) pixels[static_cast<std::size_t>(y) * 64 + f * 16 + x] = Rgba(60 * f + 60, 200 - 40 * f, 90);
            }
    auto texture = std::make_shared<Texture>("actors", 64, 16, std::move(pixels));
    std::vector<std::shared_ptr<const Sprite>> frames;
    for (int f = 0; f < 4; ++f) {
        auto sprite = std::make_shared<Sprite>();
        sprite->name = "actors/walk/" + std::to_string(f);
        sprite->texture = texture;
        sprite->rect = {f * 16, 0, 16, 16};
        sprite->pivot = {0.5f, 0.125f};
        frames.push_back(std::move(sprite));
    }
    return frames;
}

std::shared_ptr<Tile> MakeTile(int r, int g, int b, bool speckled) {
    std::vector<std::uint32_t> pixels(16 * 16);
    for (int i = 0; i < 16 * 16; ++i) pixels[i] = speckled && (i * 7) % 5 ? 0 : Rgba(r + (i % 3) * 8, g, b);
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = std::make_shared<Texture>("tile", 16, 16, std::move(pixels));
    sprite->rect = {0, 0, 16, 16};
    auto tile = std::make_shared<Tile>();
    tile->sprite = std::move(sprite);
    return tile;
}

// The scene of every run: ground and decoration layers, a camera of size 10 and the actors.
// `overlayMaps` more tile maps lie over the ground, each on its own object, as a level's water,
// shores and walls do; each covers a different part of the screen.
class BusyScreen {
public:
    explicit BusyScreen(std::unique_ptr<RenderBackend> backend, int overlayMaps = 0) : graphics(std::move(backend)) {
        graphics.MakeCurrent();
        graphics.SetScreenSize(Screen);
        scene.MakeActive();
        GameObject::Create("camera")->AddComponent<Camera>()->SetOrthographicSize(10);

        GameObject* ground = GameObject::Create("ground");
        auto* map = ground->AddComponent<Tilemap>();
        const auto grass = MakeTile(40, 120, 50, false), stones = MakeTile(130, 130, 140, true);
        for (int x = -20; x < 20; ++x)
            for (int y = -12; y < 12; ++y) {
                map->SetTile({x, y, 0}, grass);
                if ((x * 31 + y * 17) % 4 == 0) map->SetTile({x, y, 1}, stones);
            }
        ground->AddComponent<TilemapRenderer>()->SetSortingOrder(-10);
        for (int m = 1; m <= overlayMaps; ++m) {
            GameObject* layer = GameObject::Create("overlay " + std::to_string(m));
            auto* overlay = layer->AddComponent<Tilemap>();
            const auto tile = MakeTile(20 * m, 60, 160 - 20 * m, true);
            for (int x = -20; x < 20; ++x)
                for (int y = -12; y < 12; ++y)
                    if ((x + y + m) % 3 == 0 || (x * m + y) % 5 == 0) overlay->SetTile({x, y, 0}, tile);
            layer->AddComponent<TilemapRenderer>()->SetSortingOrder(-10 + m);
        }

        frames = MakeFrames();
        for (int i = 0; i < Sprites; ++i) {
            GameObject* actor = GameObject::Create("actor");
            const Vector3 home{-17.f + static_cast<float>((i * 7919) % 3400) / 100.f, -9.5f + static_cast<float>((i * 104729) % 1900) / 100.f, 0};
            actor->transform().SetPosition(home);
            auto* r = actor->AddComponent<SpriteRenderer>();
            r->SetSprite(frames[static_cast<std::size_t>(i) % frames.size()]);
            r->SetSortingOrder(i % 5);
            actors.push_back({r, home});
        }
    }

    // One frame of animation: every sixth frame an actor moves on to its next picture, and all of
    // them sway a little.
    void Animate() {
        ++frame;
        for (std::size_t i = 0; i < actors.size(); ++i) {
            Actor& a = actors[i];
            if ((frame + static_cast<int>(i)) % 6 == 0) a.renderer->SetSprite(frames[static_cast<std::size_t>(frame / 6 + static_cast<int>(i)) % frames.size()]);
            const float t = static_cast<float>(frame) * 0.05f + static_cast<float>(i);
            a.renderer->transform().SetPosition({a.home.x + 0.3f * std::sin(t), a.home.y + 0.3f * std::cos(t), 0});
            a.renderer->SetFlipX(std::sin(t) < 0);
        }
    }

    struct Actor {
        SpriteRenderer* renderer;
        Vector3 home;
    };
    Graphics graphics;
    Scene scene;
    std::vector<std::shared_ptr<const Sprite>> frames;
    std::vector<Actor> actors;
    int frame = 0;
};

// A window with SDL's accelerated renderer, or nothing when there is no display.
struct SdlWindow {
    SdlWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        const char* driver = SDL_GetCurrentVideoDriver();
        if (!driver || std::string(driver) == "offscreen" || std::string(driver) == "dummy") return;
        // Batching merges the many small copies into few GPU calls; it halves the frame here.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        window = SDL_CreateWindow("draw bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, Screen.x, Screen.y, 0);
        if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    }
    ~SdlWindow() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    std::string Name() const {
        SDL_RendererInfo info;
        return renderer && SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "none";
    }
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
};

void ReportStats(benchmark::State& state, const Graphics& graphics) {
    state.counters["spritesDrawn"] = graphics.LastStats().spritesDrawn;
    state.counters["tileChunks"] = graphics.LastStats().tileChunksDrawn;
}

void DrawInWindow(benchmark::State& state, int overlayMaps) {
    SdlWindow window;
    std::unique_ptr<RenderBackend> backend;
    if (window.renderer) {
        backend = std::make_unique<SdlBackend>(window.renderer);
        state.SetLabel("SDL window, renderer " + window.Name());
    } else {
        backend = std::make_unique<OffscreenBackend>(Screen);
        state.SetLabel("no display: off-screen software renderer");
    }
    {
        BusyScreen screen(std::move(backend), overlayMaps);
        for (auto _ : state) {
            screen.Animate();
            screen.graphics.DrawFrame();
            SDL_PumpEvents();
        }
        ReportStats(state, screen.graphics);
    }
}

void BM_DrawBusyScreen(benchmark::State& state) { DrawInWindow(state, 0); }
BENCHMARK(BM_DrawBusyScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same screen with four more tile maps over the ground, drawn right after it.
void BM_DrawLayeredScreen(benchmark::State& state) { DrawInWindow(state, 4); }
BENCHMARK(BM_DrawLayeredScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reference: the same frames headless, where the null back end skips drawing altogether.
void BM_DrawBusyScreenNullBackend(benchmark::State& state) {
    BusyScreen screen(std::make_unique<NullBackend>(Screen));
    for (auto _ : state) {
        screen.Animate();
        screen.graphics.DrawFrame();
    }
    state.SetLabel("null back end: animation only");
}
BENCHMARK(BM_DrawBusyScreenNullBackend)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reference: culling, sorting and chunk upkeep of the same frames, issuing draws that do nothing.
void BM_DrawBusyScreenNoPixels(benchmark::State& state) {
    BusyScreen screen(std::make_unique<NullBackend>(Screen));
    NullBackend sink(Screen);
    for (auto _ : state) {
        screen.Animate();
        screen.graphics.DrawInto(sink);
    }
    state.SetLabel("null back end: culling and sorting, no pixels");
    ReportStats(state, screen.graphics);
}
BENCHMARK(BM_DrawBusyScreenNoPixels)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
